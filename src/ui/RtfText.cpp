#include "ui/RtfText.h"

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QStringDecoder>
#include <optional>

namespace ui {

namespace {

// What a word processor writes around the text and never shows: fonts,
// colours, styles, document properties, pictures, headers and footers.
// A group starting with "\*" is dropped as well, whatever it is.
bool isHiddenDestination(QStringView word) {
  static const char* const kHidden[] = {"fonttbl",      "colortbl",  "stylesheet", "info",      "pict",
                                        "header",       "headerl",   "headerr",    "headerf",   "footer",
                                        "footerl",      "footerr",   "footerf",    "listtable", "listoverridetable",
                                        "rsidtbl",      "generator", "xmlnstbl",   "themedata", "colorschememapping",
                                        "latentstyles", "datastore", "filetbl",    "revtbl",    "object",
                                        "fldinst",      "footnote",  "annotation", "private",   "nonshppict",
                                        "bkmkstart",    "bkmkend",   "template",   "userprops", "mmathPr",
                                        "pgdsctbl",     "listtext"};
  for (const char* hidden : kHidden)
    if (word == QLatin1String(hidden)) return true;
  return false;
}

// Characters the Windows ANSI code page 1252 puts at 0x80-0x9F; the rest
// of it is Latin-1. Undefined positions stay as their Latin-1 control.
const char16_t kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString decodeCp1252(const QByteArray& bytes) {
  QString text;
  text.reserve(bytes.size());
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    text.append(b >= 0x80 && b <= 0x9F ? QChar(kCp1252High[b - 0x80]) : QChar(b));
  }
  return text;
}

bool isAsciiLetter(QChar c) {
  return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

struct Format {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const Format&) const = default;
};

// One run of text in one format within a paragraph; '\n' inside it is a
// line break (\line), not a new paragraph.
struct Run {
  Format format;
  QString text;
};
using Paragraph = QList<Run>;

struct GroupState {
  Format format;
  int skipAfterUnicode = 1;  // \ucN: fallback characters after each \uN
  bool hidden = false;
};

class Reader {
 public:
  explicit Reader(const QString& rtf) : src_(rtf) {}

  QList<Paragraph> read() {
    paragraphs_.append(Paragraph());
    while (pos_ < src_.size()) {
      const QChar c = src_.at(pos_);
      if (c == QLatin1Char('{')) {
        ++pos_;
        flushBytes();
        pendingSkip_ = 0;  // a fallback never reaches past its group
        stack_.append(state_);
        // "{\*\dest ...}": a destination the reader may ignore.
        if (src_.mid(pos_, 2) == QLatin1String("\\*")) {
          pos_ += 2;
          state_.hidden = true;
        }
      } else if (c == QLatin1Char('}')) {
        ++pos_;
        flushBytes();
        pendingSkip_ = 0;
        if (!stack_.isEmpty()) state_ = stack_.takeLast();
      } else if (c == QLatin1Char('\\')) {
        ++pos_;
        controlWord();
      } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
        ++pos_;  // line ends of the file carry nothing
      } else {
        ++pos_;
        if (pendingSkip_ > 0) {
          --pendingSkip_;
          continue;
        }
        flushBytes();
        text(QString(c));
      }
    }
    flushBytes();
    // The mark that ends the last paragraph opens no new one.
    if (paragraphs_.size() > 1 && paragraphs_.last().isEmpty()) paragraphs_.removeLast();
    return paragraphs_;
  }

 private:
  void controlWord() {
    if (pos_ >= src_.size()) return;
    const QChar c = src_.at(pos_);
    if (!isAsciiLetter(c)) {
      ++pos_;
      controlSymbol(c);
      return;
    }
    const qsizetype start = pos_;
    while (pos_ < src_.size() && isAsciiLetter(src_.at(pos_))) ++pos_;
    const QStringView word = QStringView(src_).mid(start, pos_ - start);
    std::optional<int> param;
    const qsizetype numberStart = pos_;
    if (pos_ < src_.size() && src_.at(pos_) == QLatin1Char('-')) ++pos_;
    while (pos_ < src_.size() && src_.at(pos_) >= QLatin1Char('0') && src_.at(pos_) <= QLatin1Char('9')) ++pos_;
    if (pos_ > numberStart) param = QStringView(src_).mid(numberStart, pos_ - numberStart).toInt();
    if (pos_ < src_.size() && src_.at(pos_) == QLatin1Char(' ')) ++pos_;  // the delimiter belongs to the word
    if (pendingSkip_ > 0) {
      // A fallback after \uN may be a whole control word; it counts as one.
      --pendingSkip_;
      return;
    }
    apply(word, param);
  }

  void controlSymbol(QChar c) {
    if (c == QLatin1Char('\'')) {
      bool ok = false;
      const int byte = src_.mid(pos_, 2).toInt(&ok, 16);
      pos_ += 2;
      if (pendingSkip_ > 0) {
        --pendingSkip_;
        return;
      }
      if (ok && !state_.hidden) bytes_.append(char(byte));
      return;
    }
    if (pendingSkip_ > 0) {
      --pendingSkip_;
      return;
    }
    flushBytes();
    switch (c.unicode()) {
      case '\\':
      case '{':
      case '}':
        text(QString(c));
        break;
      case '~':
        text(QString(QChar(0x00A0)));
        break;
      case '_':
        text(QStringLiteral("-"));
        break;
      case '\r':
      case '\n':
        paragraph();  // a backslash before a line end is a paragraph mark
        break;
      default:
        break;  // \- (optional hyphen), \| and the like show nothing
    }
  }

  void apply(QStringView word, std::optional<int> param) {
    const auto on = [&param] { return !param || *param != 0; };
    if (isHiddenDestination(word)) {
      state_.hidden = true;
      return;
    }
    if (word == QLatin1String("bin")) {
      pos_ += param.value_or(0);  // binary data: skipped whole
      return;
    }
    if (word == QLatin1String("u") && param) {
      flushBytes();
      int code = *param;
      if (code < 0) code += 65536;
      text(QString(QChar(char16_t(code))));
      pendingSkip_ = state_.skipAfterUnicode;
      return;
    }
    if (word == QLatin1String("uc")) {
      state_.skipAfterUnicode = param.value_or(1);
      return;
    }
    if (word == QLatin1String("ansicpg") && param) {
      codePage_ = *param;
      return;
    }
    flushBytes();
    if (word == QLatin1String("par") || word == QLatin1String("row") || word == QLatin1String("page") ||
        word == QLatin1String("sect")) {
      paragraph();
    } else if (word == QLatin1String("line")) {
      text(QStringLiteral("\n"));
    } else if (word == QLatin1String("tab") || word == QLatin1String("cell")) {
      text(QStringLiteral("\t"));
    } else if (word == QLatin1String("b")) {
      state_.format.bold = on();
    } else if (word == QLatin1String("i")) {
      state_.format.italic = on();
    } else if (word == QLatin1String("ul")) {
      state_.format.underline = on();
    } else if (word == QLatin1String("ulnone")) {
      state_.format.underline = false;
    } else if (word == QLatin1String("plain")) {
      state_.format = Format();
    } else if (word == QLatin1String("emdash")) {
      text(QString(QChar(0x2014)));
    } else if (word == QLatin1String("endash")) {
      text(QString(QChar(0x2013)));
    } else if (word == QLatin1String("bullet")) {
      text(QString(QChar(0x2022)));
    } else if (word == QLatin1String("lquote")) {
      text(QString(QChar(0x2018)));
    } else if (word == QLatin1String("rquote")) {
      text(QString(QChar(0x2019)));
    } else if (word == QLatin1String("ldblquote")) {
      text(QString(QChar(0x201C)));
    } else if (word == QLatin1String("rdblquote")) {
      text(QString(QChar(0x201D)));
    }
  }

  // Bytes of \'hh escapes in a row are one piece of text in the document's
  // code page (a double-byte page writes a character as two escapes).
  void flushBytes() {
    if (bytes_.isEmpty()) return;
    QString decoded;
    if (codePage_ == 1252) {
      decoded = decodeCp1252(bytes_);
    } else {
      QStringDecoder decoder(QByteArrayLiteral("windows-") + QByteArray::number(codePage_));
      if (!decoder.isValid()) decoder = QStringDecoder(QByteArrayLiteral("cp") + QByteArray::number(codePage_));
      decoded = decoder.isValid() ? QString(decoder.decode(bytes_)) : decodeCp1252(bytes_);
    }
    bytes_.clear();
    text(decoded);
  }

  void text(const QString& t) {
    // Outside the document's group nothing is text.
    if (state_.hidden || stack_.isEmpty() || t.isEmpty()) return;
    Paragraph& p = paragraphs_.last();
    if (!p.isEmpty() && p.last().format == state_.format)
      p.last().text += t;
    else
      p.append(Run{state_.format, t});
  }

  void paragraph() {
    if (state_.hidden) return;
    paragraphs_.append(Paragraph());
  }

  const QString& src_;
  qsizetype pos_ = 0;
  GroupState state_;
  QList<GroupState> stack_;
  QByteArray bytes_;
  int codePage_ = 1252;
  int pendingSkip_ = 0;
  QList<Paragraph> paragraphs_;
};

QString plainParagraph(const Paragraph& p) {
  QString line;
  for (const Run& run : p) line += run.text;
  return line;
}

QString htmlParagraph(const Paragraph& p) {
  QString html;
  for (const Run& run : p) {
    QString piece = run.text.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br />"));
    if (run.format.underline) piece = QLatin1String("<u>") + piece + QLatin1String("</u>");
    if (run.format.italic) piece = QLatin1String("<i>") + piece + QLatin1String("</i>");
    if (run.format.bold) piece = QLatin1String("<b>") + piece + QLatin1String("</b>");
    html += piece;
  }
  // An empty paragraph is a blank line the reader sees; it is written as
  // the text document writes one, which it reads back as one empty line.
  if (html.isEmpty()) return QStringLiteral("<p style=\"-qt-paragraph-type:empty; margin:0\"><br /></p>");
  return QLatin1String("<p style=\"margin:0; white-space:pre-wrap\">") + html + QLatin1String("</p>");
}

}  // namespace

bool isRtf(const QString& text) {
  return text.trimmed().startsWith(QLatin1String("{\\rtf"));
}

QString rtfToHtml(const QString& text) {
  QString html;
  if (!isRtf(text)) {
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
      html += htmlParagraph({Run{Format(), line}});
    return html;
  }
  for (const Paragraph& p : Reader(text).read()) html += htmlParagraph(p);
  return html;
}

QString rtfToPlainText(const QString& text) {
  if (!isRtf(text)) return text;
  QStringList lines;
  for (const Paragraph& p : Reader(text).read()) lines.append(plainParagraph(p));
  return lines.join(QLatin1Char('\n'));
}

}  // namespace ui
