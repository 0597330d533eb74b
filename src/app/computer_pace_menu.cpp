#include "app/computer_pace_menu.h"

#include <QAction>
#include <QActionGroup>

namespace quillmoor {

namespace {

constexpr ComputerPace kPaces[] = {ComputerPace::wait_for_continue, ComputerPace::slow,
                                   ComputerPace::normal, ComputerPace::fast};

// mnuComputerSeatsWait, ...Slow, ...Normal and ...Fast.
QString item_name(ComputerPace pace) {
  QString word = QLatin1String(pace_word(pace));
  word[0] = word[0].toUpper();
  return QStringLiteral("mnuComputerSeats") + word;
}

}  // namespace

ComputerPaceMenu::ComputerPaceMenu(ComputerPace pace, QWidget* parent)
    //: The submenu of Options that sets how the computer seats take their turns.
    : QMenu(tr("&Computer seats"), parent), shown_(pace) {
  setObjectName(QStringLiteral("mnuOptionsComputerSeats"));
  const QString about =
      tr("How the computer seats take their turns: each at a press of Continue, or one after "
         "another on their own");
  // Qt's menu items carry no description for a reader; the menu they open does.
  setAccessibleDescription(about);
  menuAction()->setStatusTip(about);
  const QString captions[] = {
      //: A computer seat moves only when the player presses Continue.
      tr("&Wait for Continue"),
      //: The computer seats move without Continue, about 1.5 seconds apart.
      tr("Move on their own: &Slow"),
      //: The computer seats move without Continue, about 0.8 seconds apart.
      tr("Move on their own: &Normal"),
      //: The computer seats move without Continue, about 0.3 seconds apart.
      tr("Move on their own: &Fast"),
  };
  auto* group = new QActionGroup(this);
  group->setExclusive(true);
  for (std::size_t i = 0; i < std::size(kPaces); ++i) {
    const ComputerPace item_pace = kPaces[i];
    QAction* action = addAction(captions[i]);
    items_[static_cast<std::size_t>(item_pace)] = action;
    action->setObjectName(item_name(item_pace));
    action->setCheckable(true);
    action->setChecked(item_pace == pace);
    action->setStatusTip(about);
    group->addAction(action);
    connect(action, &QAction::triggered, this, [this, item_pace] {
      if (item_pace == shown_) return;
      shown_ = item_pace;
      emit chosen(item_pace);
    });
  }
}

void ComputerPaceMenu::show_pace(ComputerPace pace) {
  if (QAction* item = item_of(pace)) {
    item->setChecked(true);
    shown_ = pace;
  }
}

QAction* ComputerPaceMenu::item_of(ComputerPace pace) const {
  return is_pace(pace) ? items_[static_cast<std::size_t>(pace)] : nullptr;
}

}  // namespace quillmoor
