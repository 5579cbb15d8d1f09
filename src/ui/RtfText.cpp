#include "ui/RtfText.h"

namespace ui {

bool isRtf(const QString& text) {
  return text.trimmed().startsWith(QLatin1String("{\\rtf"));
}

QString rtfToHtml(const QString& text) {
  return text.toHtmlEscaped();
}

QString rtfToPlainText(const QString& text) {
  return text;
}

}  // namespace ui
