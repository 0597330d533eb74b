#include "app/dialogs_box.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <algorithm>

#include "app/box_follower.h"
#include "app/table_zoom.h"

namespace quillmoor {

namespace {

QStyle::StandardPixmap standard_pixmap(QMessageBox::Icon icon) {
  switch (icon) {
    case QMessageBox::Information:
      return QStyle::SP_MessageBoxInformation;
    case QMessageBox::Warning:
      return QStyle::SP_MessageBoxWarning;
    case QMessageBox::Critical:
      return QStyle::SP_MessageBoxCritical;
    default:
      return QStyle::SP_MessageBoxQuestion;
  }
}

}  // namespace

TableMessageBox::TableMessageBox(Icon icon, const QString& title, const QString& text,
                                 StandardButtons buttons, QWidget* parent)
    : QMessageBox(icon, title, text, buttons, parent),
      host_(dynamic_cast<const BoxHost*>(parent)),
      text_label_(findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))),
      icon_label_(findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"))) {
  if (host_ == nullptr) return;
  new BoxFollower(*this, *parent->window(), [this] { follow_window(); });
}

// Qt sizes the box anew whenever its layout asks (a font or a style that
// changed); the scaled size is given back after it.
bool TableMessageBox::event(QEvent* event) {
  const bool handled = QMessageBox::event(event);
  if (event->type() == QEvent::LayoutRequest && zoom_ != 1 && isVisible()) fit_size();
  return handled;
}

// Qt gives the focus back to the window's control as the box hides, before
// the command that opened the box has placed it where the game now needs
// it, and a reader reads that control on the way: Continue before the title
// screen's Start Play, after the winner's box. Taken while the window is not
// active, the window's own focus moves silently; a reader takes the focus
// on the window for the window it has just announced. When nothing has
// placed the focus once the window handles its next events, the control
// gets it back while it is still usable.
void TableMessageBox::setVisible(bool visible) {
  QWidget* window =
      host_ != nullptr && !visible && isVisible() ? parentWidget()->window() : nullptr;
  QPointer<QWidget> focused = window != nullptr ? window->focusWidget() : nullptr;
  if (focused != nullptr && focused != window && !window->isActiveWindow()) {
    window->setFocus(Qt::OtherFocusReason);
    QMetaObject::invokeMethod(
        window,
        [window, focused] {
          if (window->focusWidget() == window && focused != nullptr && focused->isVisible() &&
              focused->isEnabled())
            focused->setFocus(Qt::OtherFocusReason);
        },
        Qt::QueuedConnection);
  }
  QMessageBox::setVisible(visible);
}

void TableMessageBox::follow_window() {
  scale_to(host_->box_zoom());
  centre_on_table();
}

// Qt has sized the box at its normal font by the time its own handler is
// done, and placed it over its parent.
void TableMessageBox::showEvent(QShowEvent* event) {
  QMessageBox::showEvent(event);
  if (host_ == nullptr) return;
  if (!shown_) note_normal_look();
  shown_ = true;
  scale_to(host_->box_zoom());
  centre_on_table();
}

void TableMessageBox::note_normal_look() {
  normal_.size = size();
  normal_.font = font();
  for (QLayout* layout : findChildren<QLayout*>()) {
    const auto* grid = qobject_cast<QGridLayout*>(layout);
    normal_.layouts.push_back({layout, layout->contentsMargins(),
                               grid != nullptr ? grid->horizontalSpacing() : layout->spacing(),
                               grid != nullptr ? grid->verticalSpacing() : 0});
  }
  for (QAbstractButton* button : buttons())
    normal_.buttons.push_back(
        {button, button->minimumSize(), button->sizeHint(), button->iconSize()});
  if (icon_label_ != nullptr && icon() != NoIcon)
    normal_.icon = icon_label_->pixmap().deviceIndependentSize().toSize();
  normal_.wraps = text_label_ != nullptr && text_label_->wordWrap();
}

void TableMessageBox::scale_to(qreal zoom) {
  if (zoom == zoom_) return;
  zoom_ = zoom;
  setFont(scaled_font(normal_.font, zoom));
  for (const LayoutLook& look : normal_.layouts) {
    look.layout->setContentsMargins(look.margins * zoom);
    if (auto* grid = qobject_cast<QGridLayout*>(look.layout)) {
      grid->setHorizontalSpacing(qRound(look.spacing * zoom));
      grid->setVerticalSpacing(qRound(look.spacing_down * zoom));
    } else {
      look.layout->setSpacing(qRound(look.spacing * zoom));
    }
  }
  for (const NormalLook::Button& b : normal_.buttons) {
    b.button->setIconSize(b.icon * zoom);
    b.button->setMinimumSize(zoom == 1 ? b.minimum : b.hint * zoom);
  }
  if (!normal_.icon.isEmpty())
    icon_label_->setPixmap(style()
                               ->standardIcon(standard_pixmap(icon()), nullptr, this)
                               .pixmap(normal_.icon * zoom, devicePixelRatio()));
  fit_size();
}

// As wide as the normal box times the zoom, wrapping its text where the
// normal box does, but never wider than the screen; as high as that width
// needs.
void TableMessageBox::fit_size() {
  if (text_label_ != nullptr) text_label_->setWordWrap(normal_.wraps);
  layout()->activate();
  const int room = screen()->availableGeometry().width();
  int width = std::max(qRound(normal_.size.width() * zoom_), layout()->totalMinimumSize().width());
  if (width > room && text_label_ != nullptr) {
    text_label_->setWordWrap(true);
    layout()->activate();
    width = room;
  }
  const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                   : layout()->totalMinimumSize().height();
  setFixedSize(width, height);
  QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
}

void TableMessageBox::centre_on_table() {
  place_over_table(*this, host_->table_on_screen());
}

// Before the window is first framed its frame is taken to be as thick as its
// parent window's; until then Qt places the window's client area where it
// is moved to, and its frame after that.
void place_over_table(QWidget& window, const QRect& table_on_screen) {
  const QPoint known_inset = window.geometry().topLeft() - window.pos();
  QPoint inset = known_inset;
  QSize frame = window.frameGeometry().size() - window.size();
  if (frame.isNull() && window.parentWidget() != nullptr) {
    const QWidget* parent = window.parentWidget()->window();
    inset = parent->geometry().topLeft() - parent->pos();
    frame = parent->frameGeometry().size() - parent->size();
  }
  const QSize outer = window.size() + frame;
  const QRect room = window.screen()->availableGeometry();
  const QPoint centred = table_on_screen.center() - QPoint(outer.width() / 2, outer.height() / 2);
  const QPoint on_screen(
      std::clamp(centred.x(), room.left(), std::max(room.left(), room.right() + 1 - outer.width())),
      std::clamp(centred.y(), room.top(),
                 std::max(room.top(), room.bottom() + 1 - outer.height())));
  window.move(on_screen + inset - known_inset);
}

}  // namespace quillmoor
