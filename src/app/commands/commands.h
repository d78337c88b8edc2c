#pragma once

namespace velarion {

class MainWindow;

// Gives the window's actions their handlers, and adds the commands that have no control. Each
// topic has a file of its own in this folder.
void AddCommands(MainWindow& window);

// The topics, in the order in which AddCommands adds them.
void AddTrackCommands(MainWindow& window);
void AddLanguageCommands(MainWindow& window);
void AddLinkCommands(MainWindow& window);
void AddUpdateCommands(MainWindow& window);
void AddPageCommands(MainWindow& window);
void AddLoggerCommands(MainWindow& window);
void AddExportCommands(MainWindow& window);
void AddEchoCommands(MainWindow& window);
void AddPhotoCommands(MainWindow& window);
// The controls of these two topics are hidden in every edition.
void AddManualCombineCommands(MainWindow& window);
void AddClockCommands(MainWindow& window);
void AddUploadCommands(MainWindow& window);
void AddMapCommands(MainWindow& window);

}  // namespace velarion
