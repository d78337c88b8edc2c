/*
 * Checks how the upload form behaves: which controls it shows and enables, what it remembers, how
 * its preview scales, and how an upload can be broken off and resumed. The tests open a track, a
 * photo or both, then act on the form inside the callback of WithUploadForm. Whatever has to be
 * seen during an upload is queued on a zero timer before the click, since the click returns only
 * when the upload has ended.
 */
#include <gmock/gmock.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "app/support/layout_faults.h"
#include "support/jpeg_builder.h"
#include "support/service_account.h"
#include "support/track_builder.h"
#include "trip/program/language_choice.h"
#include "upload_steps.h"

namespace velarion {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class UploadWindowTest : public testing::Test {
 protected:
  UploadWindowTest() {
    SignUp(app_.service, kAlice);
    app_.Start();
  }

  void OpenTrack() {
    app_.prompts.chosen_files = {
        {app_.folder.Write("a.pvx", TrackBuilder().Start().Walk(99).bytes())}};
    app_.Click("SpeedButton14");
  }

  // Without a position the photo has only its capture time, so the tests that leave it out open a
  // track first.
  void OpenPhoto(std::optional<GeoPoint> position = {}) {
    app_.prompts.chosen_files = {{app_.folder.Write(
        "photos/it's.jpg",
        MakeJpeg(
            {.size = {800, 600}, .capture_time = "2024:05:01 08:05:00", .position = position}))}};
    app_.Click("SpeedButton15");
  }

  // A control that doesn't exist counts as not shown. Qt also reports a control as hidden while
  // its window is, so ask only when the form is up.
  static bool Shows(const QWidget& form, const char* name) {
    const auto* control = form.findChild<QWidget*>(name);
    return control != nullptr && control->isVisible();
  }

  static std::string Chosen(const QWidget& form, const char* list) {
    return Find<QComboBox>(form, list).currentText().toStdString();
  }

  static void FillIn(const QWidget& form) {
    Type(form, "Edit9", "hills");
    Type(form, "Edit11", "A day out");
  }

  RunningApp app_{{.professional = true}};
};

TEST_F(UploadWindowTest, APhotoTripIsDescribedFiledAndSent) {
  OpenTrack();
  OpenPhoto();

  WithUploadForm(app_, [&](QWidget& form) {
    const QWidget& upload = Find(form, "BitBtn6");
    EXPECT_FALSE(upload.isEnabled());
    FillIn(form);
    EXPECT_TRUE(upload.isEnabled());
    // Emptying one required field must disable the button again, not just keep it disabled at the
    // start.
    Type(form, "Edit9", "");
    EXPECT_FALSE(upload.isEnabled());
    FillIn(form);

    Choose(form, "ComboBox2", "Hiking");
    Choose(form, "suiComboBox1", "New Taipei");
    Choose(form, "suiComboBox7", "Jiufen");
    Choose(form, "suiComboBox4", "Outdoors");
    // Nobody chose this item: picking the group above fills the second list and selects an entry
    // in it.
    EXPECT_EQ(Chosen(form, "suiComboBox5"), "Camping");
    // The preview is 150 high and keeps the proportions: 800 by 600 is divided by 4 and gives 200
    // by 150. The 300 by 600 picture further down gives 75 by 150.
    EXPECT_EQ(Find<QLabel>(form, "Image1").pixmap().size(), QSize(200, 150));
    Screenshot(form, "upload_form");

    Choose(form, "suiComboBox2", "Overseas");
    Choose(form, "suiComboBox6", "North America");
    EXPECT_EQ(Chosen(form, "suiComboBox3"), "United States");
    EXPECT_FALSE(Shows(form, "suiComboBox1") || Shows(form, "Label33"));

    app_.prompts.messages.clear();
    // An unreadable picture is named in a message and empties the preview, but it does not stop
    // the upload.
    app_.prompts.chosen_files = {{app_.folder.Write("broken.jpg", "no picture")}};
    Click(form, "BitBtn11");
    EXPECT_THAT(app_.prompts.messages, ElementsAre(HasSubstr("broken.jpg")));
    EXPECT_TRUE(Find<QLabel>(form, "Image1").pixmap().isNull());
    EXPECT_TRUE(upload.isEnabled());

    app_.prompts.chosen_files = {{app_.folder.Write("tall.jpg", MakeJpeg({.size = {300, 600}}))}};
    Click(form, "BitBtn11");
    EXPECT_EQ(Find<QLabel>(form, "Image1").pixmap().size(), QSize(75, 150));
    Screenshot(form, "upload_form_overseas");

    app_.prompts.messages.clear();
    // Runs inside the click below, as soon as the upload lets events through, and so sees the form
    // in its busy state. Queued after the click, it would see the finished form.
    QTimer::singleShot(0, [&] {
      EXPECT_TRUE(Shows(form, "Label33"));
      EXPECT_FALSE(upload.isEnabled() || Find(form, "Memo1").isEnabled());
    });
    Click(form, "BitBtn6");
    EXPECT_THAT(app_.prompts.messages, ElementsAre("Upload success"));
    EXPECT_TRUE(upload.isEnabled());
  });

  // A second visit keeps the activity and the region, even though an overseas place was chosen
  // last. The title starts empty and the preview shows the trip's photo again, not the picture
  // picked by hand.
  WithUploadForm(app_, [](QWidget& form) {
    EXPECT_EQ(Chosen(form, "ComboBox2"), "Hiking");
    EXPECT_EQ(Chosen(form, "suiComboBox1"), "New Taipei");
    EXPECT_EQ(Find<QLineEdit>(form, "Edit11").text(), "");
    EXPECT_EQ(Find<QLabel>(form, "Image1").pixmap().size(), QSize(200, 150));
  });
}

TEST_F(UploadWindowTest, FitsInEveryLanguage) {
  OpenTrack();
  OpenPhoto();
  for (const std::filesystem::path& language : ListLanguageFiles(app_.folders)) {
    // The language is changed before the form is built. Choose looks items up by their English
    // text, so these two entries must read the same in every language.
    app_.window().context().Run([&] { ApplyLanguage(app_.workspace(), language); });
    WithUploadForm(app_, [&](QWidget& form) {
      Choose(form, "ComboBox2", "Cycling");
      Choose(form, "suiComboBox1", "Taitung");
      EXPECT_THAT(LayoutFaults(form), IsEmpty()) << language;
      Screenshot(form, "upload_form_" + language.stem().string());
    });
  }
}

TEST_F(UploadWindowTest, ATrackAloneIsFiledUnderNothing) {
  OpenTrack();

  WithUploadForm(app_, [](QWidget& form) {
    for (const char* hidden : {"suiComboBox2", "suiComboBox4", "ComboBox5", "Label39"}) {
      EXPECT_FALSE(Shows(form, hidden)) << hidden;
    }
    EXPECT_TRUE(Shows(form, "ComboBox2") && Shows(form, "Memo1"));
    Screenshot(form, "upload_form_track");
  });
}

TEST_F(UploadWindowTest, PhotosAloneAreSentWithoutADisplayMode) {
  // With no track to place it, the photo carries its own position.
  OpenPhoto(GeoPoint{25, 121.5});
  app_.Click("SpeedButton23");
  app_.WaitForMap();
  Screenshot(app_.window(), "photos_only");

  // Nothing has been given up yet, so there is nothing to resume.
  EXPECT_FALSE(app_.Find("SpeedButton18").isEnabled());

  app_.prompts.messages.clear();
  WithUploadForm(app_, [&](QWidget& form) {
    EXPECT_TRUE(Shows(form, "suiComboBox2"));
    EXPECT_FALSE(Shows(form, "ComboBox5"));
    EXPECT_FALSE(Find<QLabel>(form, "Image1").pixmap().isNull());
    FillIn(form);
    Click(form, "BitBtn6");
  });
  EXPECT_THAT(app_.prompts.messages, ElementsAre("Upload success"));
}

TEST_F(UploadWindowTest, ClosingEndsAnUploadWhichRestoreThenCompletes) {
  OpenTrack();
  OpenPhoto();
  app_.prompts.messages.clear();

  WithUploadForm(app_, [&](QWidget& form) {
    FillIn(form);
    // Closes the form while the upload started by the next line is running. The form is the
    // timer's context, so the call is dropped if the form is destroyed first.
    QTimer::singleShot(0, &form, &QWidget::close);
    Click(form, "BitBtn6");
    EXPECT_FALSE(form.isVisible());
  });
  // Breaking off by closing is silent: neither success nor failure is reported.
  EXPECT_THAT(app_.prompts.messages, IsEmpty());

  app_.Close();
  app_.Start();
  WithUploadForm(
      app_,
      [&](QWidget& form) {
        EXPECT_EQ(Find<QLineEdit>(form, "Edit11").text(), "A day out");
        // When resuming, BitBtn15 takes the place of the usual upload button.
        EXPECT_TRUE(Shows(form, "suiComboBox7") && !Shows(form, "BitBtn6"));
        Click(form, "BitBtn15");
        EXPECT_FALSE(form.isVisible());
      },
      "SpeedButton18");
  // Contains is used because the messages were not cleared after the restart and others may be
  // among them.
  EXPECT_THAT(app_.prompts.messages, Contains("Upload success"));
  EXPECT_FALSE(app_.Find("SpeedButton18").isEnabled());
}

}  // namespace
}  // namespace velarion
