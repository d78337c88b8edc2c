#include "trip/photos/comment_preview.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "support/test_workspace.h"

namespace velarion {
namespace {

TEST(WriteCommentPreview, WritesTheStoredCommentAsItIsOrNothing) {
  TestWorkspace test;
  Workspace& workspace = test.workspace;
  workspace.trip.photos = {{.description = "<BODY><B>港</B>\r\n</BODY>"}, {}};

  EXPECT_EQ(WriteCommentPreview(workspace, 0), CommentPreviewPath(workspace.folders));
  EXPECT_EQ(ReadFile(CommentPreviewPath(workspace.folders)), "<BODY><B>港</B>\r\n</BODY>");
  EXPECT_EQ(WriteCommentPreview(workspace, 1), CommentPreviewPath(workspace.folders));
  EXPECT_EQ(ReadFile(CommentPreviewPath(workspace.folders)), "");

  std::filesystem::remove(CommentPreviewPath(workspace.folders));
  std::filesystem::create_directories(CommentPreviewPath(workspace.folders) / "in the way");
  EXPECT_EQ(WriteCommentPreview(workspace, 0), std::nullopt);
}

}  // namespace
}  // namespace velarion
