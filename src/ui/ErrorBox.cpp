#include "ui/ErrorBox.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QWidget>
#include <QtDebug>

#include "ui/Form.h"

namespace ui {
namespace {

ErrorLogger logger = nullptr;

// The window a widget belongs to: the nearest of our windows (a Form, also
// inside an MDI child), else its top-level window.
QString nameOf(const QWidget* w) {
  for (const QWidget* p = w; p; p = p->parentWidget())
    if (qobject_cast<const Form*>(p)) return p->objectName();
  const QWidget* top = w->window();
  return top->objectName().isEmpty() ? QString::fromLatin1(top->metaObject()->className()) : top->objectName();
}

const QWidget* activeChildOf(const QWidget* window) {
  const auto* area = window->findChild<QMdiArea*>();
  const QMdiSubWindow* sub = area ? area->activeSubWindow() : nullptr;
  return sub && sub->widget() ? sub->widget() : window;
}

}  // namespace

void setErrorLogger(ErrorLogger l) {
  logger = l;
}

QString errorMessage(const std::exception& error) {
  return QString::fromUtf8(error.what());
}

QString failingWindowName() {
  const QWidget* w = QApplication::activeModalWidget();
  // A box already open is not the window that failed: the one under it is.
  while (qobject_cast<const QMessageBox*>(w)) w = w->parentWidget();
  if (!w) {
    w = QApplication::activeWindow();
    while (qobject_cast<const QMessageBox*>(w)) w = w->parentWidget();
    if (w) w = activeChildOf(w);
  }
  return w ? nameOf(w) : QStringLiteral("-");
}

void logErrorLine(const QString& message, const std::exception* cause) {
  if (logger) {
    logger(message, cause, failingWindowName());
    return;
  }
  qWarning().noquote() << "Error:" << message;
}

void logErrorLine(const std::exception& error) {
  logErrorLine(errorMessage(error), &error);
}

void showErrorBox(const QString& message, const std::exception* cause, const QString& title, Icon icon,
                  const QString& footer) {
  logErrorLine(message, cause);
  MessageBox::show(footer.isEmpty() ? message : message + QStringLiteral("\r\n\r\n") + footer, Buttons::OKOnly, icon,
                   title);
}

}  // namespace ui
