/*
 * Tests the HTML editor on a real web engine page: the exact text it captures, whether that
 * survives the comment cleaner, that it shuts out the document's own scripts, and its editing
 * commands. Loading, scripts, commands and captures are asynchronous, so ShownEditor wraps the
 * first, second and last in waits, and the tests poll for the effect of a command.
 */
#include "app/web/html_editor_view.h"

#include <gmock/gmock.h>

#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <optional>
#include <string>

#include "app/support/page_probe.h"
#include "pages/comment_cleaner.h"

namespace velarion {
namespace {

using testing::HasSubstr;
using testing::Not;

// An editor in a window of its own, with `html` loaded.
struct ShownEditor {
  explicit ShownEditor(const std::string& html) {
    editor.resize(600, 450);
    editor.show();
    editor.Load(html);
    // ASSERT can't be used in a constructor because it returns from the function, so a failed load
    // is recorded and the test goes on.
    EXPECT_TRUE(WaitFor([&] { return editor.loaded(); }));
  }

  // In the editor's own world, as the view's commands run.
  QVariant Evaluate(const QString& script) {
    std::optional<QVariant> value;
    // This world shares the page's document but has script variables of its own, apart from those
    // of the page.
    editor.engine_view().page()->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                                               [&](const QVariant& answer) { value = answer; });
    EXPECT_TRUE(WaitFor([&] { return value.has_value(); }));
    return value.value_or(QVariant());
  }

  void SelectAll() {
    // The closing 0 makes the script's result a plain number instead of whatever the last call
    // returns.
    Evaluate(
        "var range = document.createRange(); range.selectNodeContents(document.body);"
        "getSelection().removeAllRanges(); getSelection().addRange(range); 0");
  }

  std::string Capture() {
    // The outer optional tells whether the answer has come, the inner one whether it holds a body.
    // An empty document still gives <BODY></BODY>, so "(none)" can't be mistaken for it.
    std::optional<std::optional<std::string>> body;
    editor.Capture([&](std::optional<std::string> captured) { body = std::move(captured); });
    EXPECT_TRUE(WaitFor([&] { return body.has_value(); }));
    return body && *body ? **body : "(none)";
  }

  HtmlEditorView editor;
};

TEST(HtmlEditorView, CapturesTheBodyInTheFormThatTheCleanerReads) {
  struct Case {
    const char* document;
    const char* captured;
  };
  // Tag and style names become upper case, and rgb(255, 255, 0) becomes #ffff00. A colour with
  // alpha 1.0 is also written in hex, while one with alpha 0 keeps its rgba form because hex would
  // lose the transparency. A semicolon inside quotes or url() doesn't end a declaration. Entities
  // stay as they were, and neighbouring blocks are parted by \r\n.
  const Case cases[] = {
      {"", "<BODY></BODY>"},
      {"<p>one</p><p>two 港</p>", "<BODY><P>one</P>\r\n<P>two 港</P></BODY>"},
      {"typed &lt;b&gt; &amp;amp; a&nbsp;b", "<BODY>typed &lt;b&gt; &amp;amp; a&nbsp;b</BODY>"},
      {R"(<a title="t" href="http://x/?a=1&amp;b=&quot;2&quot;">l</a>)",
       R"(<BODY><A href="http://x/?a=1&amp;b=&quot;2&quot;" title="t">l</A></BODY>)"},
      {R"(<span style="font-size: 10px; background-color: rgb(255, 255, 0);">x</span>)",
       R"(<BODY><SPAN style="BACKGROUND-COLOR: #ffff00; FONT-SIZE: 10px">x</SPAN></BODY>)"},
      {R"x(<span style="background-color: rgba(0, 0, 0, 0); color: rgba(1, 2, 3, 1.0)">t</span>)x",
       R"x(<BODY><SPAN style="BACKGROUND-COLOR: rgba(0, 0, 0, 0); COLOR: #010203">t</SPAN></BODY>)x"},
      {R"x(<span style="font-family: 'a;b'; background: url(data:image/png;base64,AA)">u</span>)x",
       R"x(<BODY><SPAN style="FONT-FAMILY: &#39;a;b&#39;; BACKGROUND: url(data:image/png;base64,AA)">u</SPAN></BODY>)x"},
      {"<div><p>in</p><br><hr><img alt=a></div>", R"(<BODY><DIV>)"
                                                  "\r\n"
                                                  R"(<P>in</P><BR><HR><IMG alt="a"></DIV></BODY>)"},
  };
  for (const Case& test : cases) {
    ShownEditor shown(test.document);
    EXPECT_EQ(shown.Capture(), test.captured) << test.document;
  }
}

TEST(HtmlEditorView, WhatItCapturesComesOutOfTheCleanerAsFormattedText) {
  ShownEditor shown(
      R"x(<p>a &lt;i&gt;b&lt;/i&gt;</p><p><span style="background-color: rgb(0, 128, 0); )x"
      R"x(font-family: 'Noto Serif'">c</span> <a href="http://x/">d</a></p>)x");
  // The cleaner turns the typed &lt;i&gt; into a real tag, joins the two paragraphs with <BR> and
  // gives the link a target. The style must pass through it intact, quoted font name included.
  const std::string stored = CleanEditedComment(shown.Capture(), {});
  EXPECT_EQ(stored,
            "<BODY>a <i>b</i><BR><SPAN style='BACKGROUND-COLOR: #008000; FONT-FAMILY: "
            "&#39;Noto Serif&#39;'>c</SPAN> <A href=\"http://x/\" target=_blank>d</A></BODY>");

  // Opened again, it has kept its formatting.
  ShownEditor again(stored);
  EXPECT_EQ(again
                .Evaluate("var s = document.querySelector('span').style;"
                          "s.backgroundColor + ' ' + s.fontFamily")
                .toString()
                .toStdString(),
            "rgb(0, 128, 0) \"Noto Serif\"");
}

TEST(HtmlEditorView, RunsNoScriptOfTheDocumentAndStaysOnIt) {
  ShownEditor shown(
      "<title>kept</title><script>document.title = 'ran'</script>"
      "<img src=x onerror=\"document.title = 'ran'\"><a id=away "
      "href=\"http://127.0.0.1:9/\">away</a>");
  const QUrl address = shown.editor.engine_view().url();
  // Tries to lead the page elsewhere from outside, not through the link.
  shown.editor.engine_view().page()->load(QUrl("http://127.0.0.1:9/"));
  // Nothing signals that a navigation did not happen, so the test gives it a fixed time to show
  // up.
  QTest::qWait(300);
  EXPECT_EQ(shown.editor.engine_view().url(), address);
  // Evaluate still gets an answer, because it runs in the application's world and not as a script
  // of the document.
  EXPECT_EQ(shown.Evaluate("document.title").toString(), "kept");
  EXPECT_EQ(shown.Evaluate("document.designMode").toString(), "on");
  EXPECT_TRUE(shown.editor.loaded());
}

TEST(HtmlEditorView, CommandsTakeTheSelectionOnceTheTextHasLoaded) {
  // Load is never called on this editor, so both commands meet a view without a document.
  HtmlEditorView early;
  early.Post(EditCommand::kBold);
  early.SetFontColor(Qt::red);  // nothing to apply them to, and no failure

  ShownEditor shown("<p>harbour 港口</p>");
  // Has to be set before kHyperlink is posted, as it supplies the address in place of a question
  // to the user.
  shown.editor.ask_address = [] {
    return std::optional<std::string>("http://127.0.0.1:9/港?a=1&b='2'");
  };
  shown.SelectAll();
  shown.editor.Post(EditCommand::kBold);
  shown.editor.SetFontColor(Qt::red);
  shown.editor.SetFontSize(5);
  shown.editor.Post(EditCommand::kHyperlink);
  // The link is posted last, so once it appears the bold, colour and size before it should be in
  // the text as well.
  ASSERT_TRUE(WaitFor([&] { return shown.Capture().find("<A ") != std::string::npos; }));
  const std::string captured = shown.Capture();
  EXPECT_THAT(captured, HasSubstr("<B>"));
  EXPECT_THAT(captured, HasSubstr(R"(color="#ff0000")"));
  EXPECT_THAT(captured, HasSubstr(R"(size="5")"));
  // Only the ampersand is escaped; the Chinese character and the single quotes stay as typed.
  EXPECT_THAT(captured, HasSubstr(R"(<A href="http://127.0.0.1:9/港?a=1&amp;b='2'">)"));
  EXPECT_THAT(captured, HasSubstr("harbour 港口"));

  shown.editor.Post(EditCommand::kUndo);
  // Undo must take back the latest command, which is the link.
  ASSERT_TRUE(WaitFor([&] { return shown.Capture().find("<A ") == std::string::npos; }));
  shown.editor.Post(EditCommand::kHorizontalLine);
  ASSERT_TRUE(WaitFor([&] { return shown.Capture().find("<HR>") != std::string::npos; }));
}

// Pasted pictures make long comments; no address has to carry them.
TEST(HtmlEditorView, LoadsALongDocumentWhole) {
  // 3 << 20 is 3,145,728 characters. QWebEnginePage::setHtml turns its content into a data address
  // and can't show more than 2 MB, so this length fails on that route.
  const std::string picture(3 << 20, 'A');
  ShownEditor shown("<p>start</p><img src=\"data:image/png;base64," + picture + "\"><p>end</p>");
  const std::string captured = shown.Capture();
  // The end of the text shows that nothing was cut off, and the size below shows that the picture
  // is still inside.
  EXPECT_THAT(captured, HasSubstr("end</P></BODY>"));
  EXPECT_GT(captured.size(), picture.size());
  EXPECT_THAT(captured, Not(HasSubstr("(none)")));
}

}  // namespace
}  // namespace velarion
