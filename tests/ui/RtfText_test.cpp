// The radiology interpretations are stored as rich text: what a reader
// sees of them, as plain text and as the formatted text of the box.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "ui/RtfText.h"

namespace {

// What WordPad writes for a bold heading and two paragraphs.
const char* const kWordPadReport =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1033{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}}\r\n"
    "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
    "\\pard\\sa200\\sl276\\slmult1\\b\\f0\\fs22\\lang9 CHEST AP\\b0\\par\r\n"
    "Hazy lung fields, more on the right.\\par\r\n"
    "Impression: transient tachypnea of the newborn.\\par\r\n"
    "}\r\n";

// What a word processor writes with styles, colours and document
// properties around one paragraph.
const char* const kWordReport =
    "{\\rtf1\\adeflang1025\\ansi\\ansicpg1252\\uc1\\adeff0\\deff0"
    "{\\fonttbl{\\f0\\froman\\fcharset0\\fprq2{\\*\\panose 02020603050405020304}Times New Roman;}}"
    "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}"
    "{\\stylesheet{\\ql \\li0\\ri0\\widctlpar\\f0\\fs24 \\snext0 Normal;}}"
    "{\\info{\\title Radiology report}{\\author RAD}{\\creatim\\yr2026\\mo12\\dy11}}"
    "{\\*\\rsidtbl \\rsid1}{\\*\\xmlnstbl {\\xmlns1 http://schemas.microsoft.com}}"
    "\\pard\\plain \\ql \\f0\\fs24 {\\i No fractures}. {\\ul Normal} bowel gas pattern.\\par }";

// Serves both tests below. In the formatting test, plain holds the expected run marks rather than
// plain text.
struct Case {
  const char* what;
  QString rtf;
  QString plain;
};

TEST(RtfText, ShowsWhatAReaderSees) {
  const Case cases[] = {
      {"WordPad: a bold heading and two paragraphs", QString::fromLatin1(kWordPadReport),
       "CHEST AP\nHazy lung fields, more on the right.\nImpression: transient tachypnea of the newborn."},
      {"fonts, colours, styles, properties and {\\* } groups are dropped", QString::fromLatin1(kWordReport),
       "No fractures. Normal bowel gas pattern."},
      {"\\'hh in the default code page 1252, euro and curly quotes included",
       "{\\rtf1\\ansi Ni\\'f1o \\'80 5 \\'93ok\\'94\\par}", QStringLiteral(u"Niño € 5 “ok”")},
      {"\\'hh in the document's code page (1251, Cyrillic)", "{\\rtf1\\ansi\\ansicpg1251 \\'c4\\'e0}",
       QStringLiteral(u"Да")},
      {"\\uN with its one fallback character skipped", "{\\rtf1 Pe\\u241?a\\par}", QStringLiteral(u"Peña")},
      {"\\uc2: two fallback characters; \\'hh counts as one", "{\\rtf1\\uc2 a\\u8364\\'80\\'80b}",
       QStringLiteral(u"a€b")},
      {"\\uc0: no fallback; a negative N is above 32767", "{\\rtf1\\uc0 \\u-3902 x}", QStringLiteral(u"\uF0C2x")},
      {"\\tab and \\line", "{\\rtf1 Size:\\tab 2 cm\\line second line}", "Size:\t2 cm\nsecond line"},
      {"escaped braces and backslash", "{\\rtf1 a \\{b\\} c\\\\d}", "a {b} c\\d"},
      {"line ends in the file are not text; the blank after a word is its end", "{\\rtf1 one\r\ntwo\\b  three}",
       "onetwo three"},
      {"an empty paragraph stays a blank line", "{\\rtf1 one\\par\\par two\\par}", "one\n\ntwo"},
      {"named characters", "{\\rtf1 a\\emdash b\\endash c\\bullet d\\lquote e\\rquote f\\ldblquote g\\rdblquote}",
       QStringLiteral(u"a—b–c•d‘e’f“g”")},
      {"blanks before the document", "  {\\rtf1 x}", "x"},
      {"plain text is not touched", "No acute intracranial findings.\r\n{not rtf}",
       "No acute intracranial findings.\r\n{not rtf}"},
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ui::rtfToPlainText(c.rtf), c.plain);
    // The laid-out document gives line breaks as QChar::LineSeparator, which is turned into \n
    // below. The expected text has its \r\n turned into \n to match.
    QTextDocument shown;
    shown.setHtml(ui::rtfToHtml(c.rtf));
    QString expected = c.plain;
    // The box shows a tab as a tab and a line as a line, the same text.
    EXPECT_EQ(shown.toPlainText().replace(QChar::LineSeparator, QLatin1Char('\n')),
              expected.replace(QLatin1String("\r\n"), QLatin1String("\n")));
  }
}

// Only leading blanks and line ends may come before {\rtf. A {\rtf later in the text does not
// count, and an empty string is not RTF.
TEST(RtfText, KnowsRtfByItsStart) {
  EXPECT_TRUE(ui::isRtf("{\\rtf1\\ansi x}"));
  EXPECT_TRUE(ui::isRtf(" \r\n{\\rtf1 x}"));
  EXPECT_FALSE(ui::isRtf("Normal study {\\rtf1}"));
  EXPECT_FALSE(ui::isRtf(""));
}

// Which characters of the shown document are bold, italic, underlined.
QString formats(const QString& html) {
  // Builds one string from each fragment's text followed by its marks in brackets, and ends each
  // paragraph with "|". For example, bold "one", a new paragraph, then "two" bold and " three"
  // plain give "one[B]|two[B] three[]|".
  QTextDocument doc;
  doc.setHtml(html);
  QString marks;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      // Any weight from QFont::Bold upwards counts as bold.
      const QString mark = QString(f.fontWeight() >= QFont::Bold ? "B" : "") + (f.fontItalic() ? "I" : "") +
                           (f.fontUnderline() ? "U" : "");
      marks += it.fragment().text() + "[" + mark + "]";
    }
    marks += "|";
  }
  return marks;
}

// The cases check that a format set inside a group ends at its closing brace, that \plain clears
// all three marks at once, and that HTML-like text comes out literally.
TEST(RtfText, KeepsBoldItalicAndUnderlineRunsAndTheirGroups) {
  const Case cases[] = {
      {"WordPad's bold heading", QString::fromLatin1(kWordPadReport),
       "CHEST AP[B]|Hazy lung fields, more on the right.[]|Impression: transient tachypnea of the newborn.[]|"},
      {"a group's format ends with the group", QString::fromLatin1(kWordReport),
       "No fractures[I]. []Normal[U] bowel gas pattern.[]|"},
      {"\\b0, \\i0, \\ulnone and \\plain switch off", "{\\rtf1 \\b\\i\\ul all\\ulnone  bi\\i0  b\\plain  none}",
       "all[BIU] bi[BI] b[B] none[]|"},
      {"a format goes on into the next paragraph", "{\\rtf1 \\b one\\par two\\b0  three}", "one[B]|two[B] three[]|"},
      {"markup in the text is shown, not obeyed", "{\\rtf1 <b>x</b> & y}", "<b>x</b> & y[]|"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(formats(ui::rtfToHtml(c.rtf)), c.plain);
  }
}

}  // namespace
