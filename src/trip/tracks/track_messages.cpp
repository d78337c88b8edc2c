/*
 * Tells the user in the chosen language why a track could not be used, and keeps an output from
 * replacing its own input. The reports return normally, so the caller must itself give up the
 * track; RefuseToOverwriteInput throws instead, and has to be called before the output is written.
 */
#include "trip/tracks/track_messages.h"

#include "base/files.h"
#include "base/text.h"

namespace velarion {

void ReportUnreadableTrack(Workspace& workspace) {
  const Language& language = workspace.language;
  workspace.view.ShowInStatusBar(language.LangText("String", "lang_60011", "File error"));
  workspace.prompts.Show({language.LangText("String", "lang_60012", "No file to transfer"), "OK"});
}

void ReportBadTrack(Workspace& workspace, const BadTrackFile& failure) {
  const auto show = [&](const LangKey& text) {
    workspace.prompts.Show({workspace.language.LangText(text) + " !"});
  };
  switch (failure.fault()) {
    case BadTrackFile::Fault::kRefused:
      return show({"String", "lang_10001", "Wrong log file, Please select the correct file"});
    case BadTrackFile::Fault::kNoData:
      return show({"String", "lang_10008", "No log data file, Please select the correct file"});
    // Unlike the two faults above, this one also sets the status bar.
    case BadTrackFile::Fault::kNoRecord:
      return ReportUnreadableTrack(workspace);
  }
}

void RefuseToOverwriteInput(const Workspace& workspace, const std::filesystem::path& input,
                            const std::filesystem::path& output) {
  if (!IsSameFile(input, output)) return;
  // The path is filled in after the translation is looked up, so a translated text must keep its
  // "%s".
  throw Error(ReplaceFirst(
      workspace.language.LangText("Messages", "lang_10101",
                                  "%s would be overwritten. Please rename the file or move it."),
      "%s", input.native()));
}

}  // namespace velarion
