#include "WindowFit.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionTitleBar>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QToolButton>

#include "WardScreen.h"
#include "support/FixedPitch.h"
#include "ui/FlexGrid.h"

namespace windowfit {
namespace {

QString size(const QSize& s) {
  return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

QString rect(const QRect& r) {
  return QStringLiteral("%1x%2 at (%3,%4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

QString shortText(QString text) {
  text.replace(QLatin1Char('\n'), QLatin1Char(' ')).remove(QLatin1Char('&'));
  return text.size() > 40 ? text.left(37) + QStringLiteral("...") : text;
}

QString textOf(const QWidget& w) {
  if (auto* l = qobject_cast<const QLabel*>(&w)) return l->text();
  if (auto* d = qobject_cast<const QDateTimeEdit*>(&w)) return d->text();
  if (auto* b = qobject_cast<const QAbstractButton*>(&w)) return b->text();
  if (auto* g = qobject_cast<const QGroupBox*>(&w)) return g->title();
  return {};
}

bool named(const QWidget& w) {
  return !w.objectName().isEmpty() && !w.objectName().startsWith(QLatin1String("qt_"));
}

// The control by its objectName; an unnamed one by its class and text,
// after the nearest named control it sits in.
QString describe(const QWidget& w, const QWidget& window) {
  if (named(w)) return w.objectName();
  QString self = QString::fromLatin1(w.metaObject()->className());
  if (const QString text = textOf(w); !text.isEmpty()) self += QStringLiteral(" \"%1\"").arg(shortText(text));
  for (const QWidget* p = w.parentWidget(); p && p != &window; p = p->parentWidget())
    if (named(*p)) return p->objectName() + QLatin1Char('/') + self;
  return self;
}

// Controls whose insides are their own business: their child widgets are
// parts (viewports, scroll bars, editors), not controls of the window.
bool isLeaf(const QWidget& w) {
  return qobject_cast<const QAbstractScrollArea*>(&w) || qobject_cast<const QAbstractSpinBox*>(&w) ||
         qobject_cast<const QComboBox*>(&w) || qobject_cast<const QAbstractButton*>(&w) ||
         qobject_cast<const QLabel*>(&w) || qobject_cast<const QLineEdit*>(&w) || qobject_cast<const QTabBar*>(&w) ||
         qobject_cast<const QAbstractSlider*>(&w) || qobject_cast<const QProgressBar*>(&w) ||
         qobject_cast<const QCalendarWidget*>(&w) || qobject_cast<const QMenuBar*>(&w) ||
         qobject_cast<const QMenu*>(&w);
}

class Checker {
 public:
  Checker(QWidget& window, int roomToWiden, QStringList& faults)
      : window_(window), roomToWiden_(roomToWiden), faults_(faults) {}

  void controls(const QRect& visible) { walk(window_, visible, true); }

 private:
  void fault(const QWidget& w, const QString& what) {
    faults_.append(QStringLiteral("%1: %2: %3").arg(window_.objectName(), describe(w, window_), what));
  }

  // `clip` is the part of the window the parent shows, in window coordinates;
  // `placeCheck` is off below a container already reported out of place, so
  // that one misplaced frame is one fault, not one per control in it.
  void walk(QWidget& parent, const QRect& clip, bool placeCheck) {
    for (QObject* o : parent.children()) {
      if (!o->isWidgetType()) continue;
      auto& w = *static_cast<QWidget*>(o);
      if (w.isWindow() || !w.isVisible() || w.width() <= 0 || w.height() <= 0) continue;
      const QRect r(w.mapTo(&window_, QPoint(0, 0)), w.size());
      bool placed = placeCheck;
      if (placeCheck && !clip.adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance).contains(r)) {
        const QString where =
            &parent == &window_
                ? QStringLiteral("the window's visible area %1").arg(rect(clip))
                : QStringLiteral("%1, whose visible part is %2").arg(describe(parent, window_), rect(clip));
        fault(w, QStringLiteral("lies partly outside %1: it is %2").arg(where, rect(r)));
        placed = false;
      }
      text(w);
      if (auto* grid = qobject_cast<ui::FlexGrid*>(&w)) {
        columns(*grid);
        scrolls(*grid);
        storedDates(*grid);
      }
      if (auto* list = qobject_cast<QListView*>(&w)) entries(*list);
      if (!isLeaf(w)) walk(w, clip.intersected(r), placed);
    }
  }

  void text(QWidget& w) {
    if (auto* l = qobject_cast<QLabel*>(&w)) return label(*l);
    if (auto* b = qobject_cast<QPushButton*>(&w)) return pushButton(*b);
    if (auto* b = qobject_cast<QToolButton*>(&w)) return toolButton(*b);
    if (qobject_cast<QCheckBox*>(&w) || qobject_cast<QRadioButton*>(&w))
      return bySizeHint(w, static_cast<QAbstractButton&>(w).text());
    if (auto* g = qobject_cast<QGroupBox*>(&w)) return groupTitle(*g);
    if (auto* d = qobject_cast<QDateTimeEdit*>(&w))
      return cut(*d, d->minimumSizeHint(), d->size(), QStringLiteral("date"));
  }

  void cut(const QWidget& w, const QSize& need, const QSize& has, const QString& what = QStringLiteral("text")) {
    if (has.width() + kTolerance >= need.width() && has.height() + kTolerance >= need.height()) return;
    fault(w,
          QStringLiteral("%1 \"%2\" is cut: needs %3, has %4").arg(what, shortText(textOf(w)), size(need), size(has)));
  }

  void label(QLabel& l) {
    if (l.text().isEmpty() || l.wordWrap() || !l.pixmap().isNull() || l.movie()) return;
    accessKey(l);
    // The text with the label's margins, indent and frame.
    cut(l, l.minimumSizeHint(), l.size());
  }

  // An "&" before a character marks a caption's access key; a label draws
  // it as the key only with a buddy to take the focus, and without one
  // shows the "&" itself.
  void accessKey(const QLabel& l) {
    static const QRegularExpression kMarked(QStringLiteral("&[^&\\s]"));
    const bool rich =
        l.textFormat() == Qt::RichText || (l.textFormat() == Qt::AutoText && Qt::mightBeRichText(l.text()));
    if (l.buddy() || rich || !kMarked.match(l.text()).hasMatch()) return;
    QString text = l.text().simplified();
    if (text.size() > 40) text = text.left(37) + QStringLiteral("...");
    fault(l, QStringLiteral("text \"%1\" shows its \"&\": the label has no buddy to take the access key").arg(text));
  }

  void bySizeHint(QWidget& w, const QString& text) {
    if (text.isEmpty()) return;
    cut(w, w.sizeHint(), w.size());
  }

  void toolButton(QToolButton& b) {
    if (b.toolButtonStyle() == Qt::ToolButtonIconOnly && !b.icon().isNull()) return;
    bySizeHint(b, b.text());
  }

  // A push button's text against the part of the button inside its bevel
  // (the style's own minimum width for buttons does not count).
  void pushButton(QPushButton& b) {
    if (b.text().isEmpty()) return;
    QStyleOptionButton opt;
    opt.initFrom(&b);
    opt.text = b.text();
    opt.icon = b.icon();
    opt.iconSize = b.iconSize();
    if (b.isDefault()) opt.features |= QStyleOptionButton::DefaultButton;
    if (b.autoDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
    if (b.isFlat()) opt.features |= QStyleOptionButton::Flat;
    if (b.menu()) opt.features |= QStyleOptionButton::HasMenu;
    const QRect contents = b.style()->subElementRect(QStyle::SE_PushButtonContents, &opt, &b);
    QSize need = b.fontMetrics().size(Qt::TextShowMnemonic, b.text());
    if (!b.icon().isNull())
      need = QSize(need.width() + opt.iconSize.width() + 4, qMax(need.height(), opt.iconSize.height()));
    if (b.menu()) need.rwidth() += b.style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, &b);
    cut(b, need, contents.size());
  }

  void groupTitle(QGroupBox& g) {
    if (g.title().isEmpty()) return;
    // As the style lays the title out: inside an 8-pixel margin each side,
    // after the check box of a checkable frame.
    const int margin = g.isFlat() ? 0 : 8;
    int need = g.fontMetrics().size(Qt::TextShowMnemonic, g.title() + QLatin1Char(' ')).width() + 2 * margin;
    if (g.isCheckable())
      need += g.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &g) +
              g.style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &g);
    cut(g, QSize(need, 0), QSize(g.width(), 0), QStringLiteral("title"));
  }

  void columns(ui::FlexGrid& grid) {
    for (int c = 0; c < grid.columnCount(); ++c) {
      // A column a pixel or two wide is the old grid's way of hiding one.
      if (grid.isColumnHidden(c) || grid.columnWidth(c) <= kTolerance) continue;
      const int need = grid.neededWidth(c);
      if (grid.columnWidth(c) >= need) continue;
      // The text that does not fit, as the nurse sees it cut.
      QString widest;
      int widestWidth = -1;
      for (int r = 0; r < grid.rowCount(); ++r) {
        const QTableWidgetItem* it = grid.item(r, c);
        if (!it) continue;
        const int width =
            QFontMetrics(it->data(Qt::FontRole).isValid() ? it->font() : grid.font()).horizontalAdvance(it->text());
        if (width > widestWidth) {
          widestWidth = width;
          widest = it->text();
        }
      }
      if (widest.isEmpty()) continue;  // no text to cut
      fault(grid, QStringLiteral("column %1 \"%2\" is cut: \"%3\" needs %4 px, has %5 px")
                      .arg(c)
                      .arg(shortText(grid.item(0, c) ? grid.item(0, c)->text() : QString()), shortText(widest))
                      .arg(need)
                      .arg(grid.columnWidth(c)));
    }
  }

  // A grid that scrolls sideways while its window could still widen to show
  // more of it; or, at its window's widest, whose edge cuts a column's
  // heading that would be in view were each column only as wide as its
  // heading and texts need. (Columns wholly beyond the edge are a list
  // that scrolls, its scroll bar in view.)
  void scrolls(ui::FlexGrid& grid) {
    int columns = 0;
    int needed = 0;
    for (int c = 0; c < grid.columnCount(); ++c) {
      if (grid.isColumnHidden(c)) continue;
      const int width = grid.columnWidth(c);
      columns += width;
      needed += width <= kTolerance ? width : grid.neededWidth(c);
    }
    const int shown = grid.viewport()->width();
    if (columns <= shown + kTolerance) return;
    if (roomToWiden_ > kTolerance) {
      fault(grid, QStringLiteral("columns take %1 px but it shows %2 px, and the window could be %3 px wider")
                      .arg(columns)
                      .arg(shown)
                      .arg(roomToWiden_));
      return;
    }
    if (needed > shown || grid.FixedRows() < 1) return;
    int left = 0;
    for (int c = 0; c < grid.columnCount(); ++c) {
      if (grid.isColumnHidden(c)) continue;
      const int width = grid.columnWidth(c);
      const int inView = shown - left;
      left += width;
      if (inView <= 0 || left <= shown + kTolerance || width <= kTolerance) continue;
      const QString heading = grid.TextMatrix(0, c).trimmed();
      const int needs = grid.fontMetrics().horizontalAdvance(heading);
      if (heading.isEmpty() || needs <= inView + kTolerance) return;
      fault(grid, QStringLiteral("column %1 \"%2\" is cut by the grid's edge: its heading needs %3 px, %4 px are in "
                                 "view, though the columns need %5 px of the %6 px shown")
                      .arg(c)
                      .arg(shortText(heading))
                      .arg(needs)
                      .arg(inView)
                      .arg(needed)
                      .arg(shown));
      return;
    }
  }

  // A date shown as the database stores it ("2026-12-11 02:10:00") beside
  // the ward's format ("12/11/2026 02:10:00 AM") in the other lists: the
  // first such cell of each shown column.
  void storedDates(ui::FlexGrid& grid) {
    static const QRegularExpression kStored(
        QStringLiteral("^\\s*\\d{4}-\\d{2}-\\d{2}([ T]\\d{2}:\\d{2}(:\\d{2}(\\.\\d+)?)?)?\\s*$"));
    for (int c = 0; c < grid.Cols(); ++c) {
      if (grid.isColumnHidden(c) || grid.columnWidth(c) <= kTolerance) continue;
      for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        const QString text = grid.TextMatrix(r, c);
        if (!kStored.match(text).hasMatch()) continue;
        fault(grid, QStringLiteral("column %1 \"%2\" shows the date \"%3\" as stored, not in the ward's format")
                        .arg(c)
                        .arg(shortText(grid.TextMatrix(0, c)), text.trimmed()));
        break;
      }
    }
  }

  // A list of texts padded to fixed positions (blanks between words that
  // line the next part up) is drawn in a fixed-pitch font, or its columns
  // zig-zag. The end of every entry, where such a list keeps its code, is
  // in view or reached by scrolling sideways; a list that never scrolls
  // sideways was made to show the start of its entries alone.
  void entries(QListView& list) {
    static const QRegularExpression kPadded(QStringLiteral("\\S {2,}\\S"));
    const QAbstractItemModel* model = list.model();
    if (!model) return;
    const int rows = model->rowCount(list.rootIndex());
    const bool scrolls = list.horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    const int reach = list.viewport()->width() + (scrolls ? list.horizontalScrollBar()->maximum() : 0);
    const QFontMetrics metrics(list.font());
    QString padded, cut;
    int cutNeeds = 0;
    for (int r = 0; r < rows; ++r) {
      const QModelIndex index = model->index(r, list.modelColumn(), list.rootIndex());
      const QString text = index.data(Qt::DisplayRole).toString();
      if (padded.isEmpty() && kPadded.match(text).hasMatch()) padded = text;
      if (!scrolls) continue;
      const int needs = entryEnd(list, index, text, metrics);
      if (needs > reach + kTolerance && needs > cutNeeds) {
        cut = text;
        cutNeeds = needs;
      }
    }
    if (!padded.isEmpty() && !drawsFixedPitch(list.font()))
      fault(list, QStringLiteral("entries padded to fixed positions (\"%1\") are drawn in \"%2\", no fixed-pitch font")
                      .arg(shortText(padded.simplified()), QFontInfo(list.font()).family()));
    if (!cut.isEmpty())
      fault(list, QStringLiteral("entry \"%1\" is cut: its end is at %2 px, the list shows and scrolls to %3 px")
                      .arg(shortText(cut.simplified()))
                      .arg(cutNeeds)
                      .arg(reach));
  }

  // Where the entry's text ends, from the left edge of the list's contents
  // (not scrolled): the item's place, the tick box and margins before the
  // text as the style lays them out, the text without its trailing blanks.
  static int entryEnd(QListView& list, const QModelIndex& index, const QString& text, const QFontMetrics& metrics) {
    QStyleOptionViewItem opt;
    opt.initFrom(&list);
    opt.font = list.font();
    opt.fontMetrics = metrics;
    opt.text = text;
    opt.features = QStyleOptionViewItem::HasDisplay;
    if (index.data(Qt::CheckStateRole).isValid()) opt.features |= QStyleOptionViewItem::HasCheckIndicator;
    opt.rect = QRect(0, 0, 1 << 20, metrics.height() + 4);
    const int textLeft = list.style()->subElementRect(QStyle::SE_ItemViewItemText, &opt, &list).left();
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace()) --end;
    const int itemLeft = list.visualRect(index).left() + list.horizontalScrollBar()->value();
    return itemLeft + textLeft + metrics.horizontalAdvance(text.left(end));
  }

  QWidget& window_;
  int roomToWiden_;
  QStringList& faults_;
};

QString windowFault(const QWidget& window, const QString& what) {
  return QStringLiteral("%1: window: %2").arg(window.objectName(), what);
}

// The caption of an MDI subwindow against the label part of its title bar,
// as the subwindow lays it out before eliding it.
int subWindowTitleRoom(const QMdiSubWindow& sub) {
  QStyleOptionTitleBar opt;
  opt.initFrom(&sub);
  opt.text = sub.windowTitle();
  opt.icon = sub.windowIcon();
  opt.titleBarFlags = sub.windowFlags();
  opt.titleBarState = int(sub.windowState());
  opt.subControls = QStyle::SC_All;
  const int border = 4;
  const int height = sub.style()->pixelMetric(QStyle::PM_TitleBarHeight, &opt, &sub);
  opt.rect = QRect(border, border, sub.width() - 2 * border, height - border);
  return sub.style()->subControlRect(QStyle::CC_TitleBar, &opt, QStyle::SC_TitleBarLabel, &sub).width();
}

}  // namespace

int titleBarWidth(const QWidget& window) {
  QFont font = QApplication::font();
  font.setBold(true);
  const int bar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight);
  return QFontMetrics(font).horizontalAdvance(window.windowTitle()) + 4 * bar + 24;
}

QStringList controlFaults(QWidget& window, const QRect& visible, int roomToWiden) {
  QStringList faults;
  Checker(window, roomToWiden, faults).controls(visible);
  return faults;
}

QStringList modalWindowFaults(QWidget& window, const QRect& workArea, const QWidget* opener) {
  QStringList faults;
  const QRect frame = window.frameGeometry();
  if (frame.width() > workArea.width() || frame.height() > workArea.height()) {
    faults.append(windowFault(window, QStringLiteral("is %1 with its frame (client %2), larger than the %3 work area")
                                          .arg(size(frame.size()), size(window.size()), size(workArea.size()))));
  } else if (window.width() > kLargestClient.width() || window.height() > kLargestClient.height()) {
    faults.append(
        windowFault(window, QStringLiteral("client area %1 is larger than %2, leaving no room for the title bar")
                                .arg(size(window.size()), size(kLargestClient))));
  } else if (!workArea.contains(frame)) {
    faults.append(windowFault(window, QStringLiteral("lies partly off the work area: frame %1").arg(rect(frame))));
  } else if (window.testAttribute(Qt::WA_Moved) && frame.width() < workArea.width() * 8 / 9 &&
             frame.height() < workArea.height() * 8 / 9) {
    // A window that places itself is centred on the screen or on the window
    // it was opened from (a large one may use the top-left corner).
    const auto centred = [&frame](const QRect& over) {
      const QPoint d = frame.center() - over.center();
      return qAbs(d.x()) <= over.width() / 8 && qAbs(d.y()) <= over.height() / 8;
    };
    if (!centred(workArea) && !(opener && opener->isVisible() && centred(opener->frameGeometry())))
      faults.append(windowFault(window, QStringLiteral("is not centred: frame %1").arg(rect(frame))));
  }
  if (!window.windowTitle().isEmpty() && frame.width() + kTolerance < titleBarWidth(window))
    faults.append(windowFault(window, QStringLiteral("caption \"%1\" is cut: the title bar needs %2 px, has %3 px")
                                          .arg(shortText(window.windowTitle()))
                                          .arg(titleBarWidth(window))
                                          .arg(frame.width())));
  const QRect onScreen(window.mapFromGlobal(workArea.topLeft()), workArea.size());
  faults +=
      controlFaults(window, window.rect().intersected(onScreen), qMax(0, kLargestClient.width() - window.width()));
  return faults;
}

QStringList childWindowFaults(QWidget& window, QMdiSubWindow& sub) {
  QStringList faults;
  QMdiArea* area = sub.mdiArea();
  const QWidget* viewport = area ? area->viewport() : sub.parentWidget();
  const QRect inArea = viewport ? viewport->rect() : sub.geometry();
  const QRect geometry = sub.geometry();
  if (geometry.width() > inArea.width() || geometry.height() > inArea.height()) {
    faults.append(windowFault(window, QStringLiteral("is %1 with its subwindow frame, larger than the %2 MDI area")
                                          .arg(size(geometry.size()), size(inArea.size()))));
  } else if (!inArea.contains(geometry)) {
    faults.append(windowFault(window, QStringLiteral("lies partly outside the MDI area: subwindow %1 in %2")
                                          .arg(rect(geometry), size(inArea.size()))));
  }
  const QString title = sub.windowTitle();
  if (!title.isEmpty() && !sub.isMaximized()) {
    const int need = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title);
    const int room = subWindowTitleRoom(sub);
    if (room + kTolerance < need)
      faults.append(windowFault(window, QStringLiteral("caption \"%1\" is cut: needs %2 px, the title bar has %3 px")
                                            .arg(shortText(title))
                                            .arg(need)
                                            .arg(room)));
  }
  QRect visible = window.rect();
  if (viewport) visible &= QRect(window.mapFrom(viewport, QPoint(0, 0)), viewport->size());
  const int room = sub.isMaximized() ? 0 : qMax(0, inArea.width() - geometry.width());
  faults += controlFaults(window, visible, room);
  return faults;
}

}  // namespace windowfit
