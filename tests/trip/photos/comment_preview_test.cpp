/*
 * Writes a photo's comment to the preview page, wrapped in a div that takes its direction from the
 * text. A photo without a comment gives an empty page, so the text of the photo before it does not
 * linger.
 */
#include "trip/photos/comment_preview.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "support/test_workspace.h"

namespace velarion {
namespace {

// The comment reads in the direction of its own text, whichever way the program reads.
TEST(WriteCommentPreview, WritesTheStoredCommentAsItIsOrNothing) {
  TestWorkspace test;
  Workspace& workspace = test.workspace;
  workspace.trip.photos = {{.description = "<BODY><B>港</B>\r\n</BODY>"}, {}};

  EXPECT_EQ(WriteCommentPreview(workspace, 0), CommentPreviewPath(workspace.folders));
  EXPECT_EQ(ReadFile(CommentPreviewPath(workspace.folders)),
            "<div style=unicode-bidi:plaintext><BODY><B>港</B>\r\n</BODY></div>");
  EXPECT_EQ(WriteCommentPreview(workspace, 1), CommentPreviewPath(workspace.folders));
  EXPECT_EQ(ReadFile(CommentPreviewPath(workspace.folders)), "");

  std::filesystem::remove(CommentPreviewPath(workspace.folders));
  // A folder with something in it cannot be replaced by a file, so this write fails; the caller
  // then gets no path instead of an exception.
  std::filesystem::create_directories(CommentPreviewPath(workspace.folders) / "in the way");
  EXPECT_EQ(WriteCommentPreview(workspace, 0), std::nullopt);
}

}  // namespace
}  // namespace velarion
