#pragma once

#include <QString>

// The radiology department stores each interpretation as rich text (RTF).
// These turn such a document into what a reader sees; a value that is not
// RTF is plain text and comes back unchanged (as text, or escaped as HTML).
namespace ui {

// True when the text is an RTF document (it starts with "{\rtf", blanks
// before it allowed).
bool isRtf(const QString& text);

// The document as HTML for a QTextDocument: paragraphs, bold, italic and
// underline runs, and the characters its escapes stand for.
QString rtfToHtml(const QString& text);

// The document as plain text: paragraphs as line breaks, escapes decoded,
// control words and groups that carry no text (fonts, colours) dropped.
QString rtfToPlainText(const QString& text);

}  // namespace ui
