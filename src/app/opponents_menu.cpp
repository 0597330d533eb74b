#include "app/opponents_menu.h"

#include <QAction>
#include <QActionGroup>
#include <array>

#include "game/expert.h"

namespace quillmoor {

namespace {

struct LevelItem {
  const char* name;
  const char* caption;
  int level;
};

constexpr std::array<LevelItem, 4> kLevels = {{
    //: Options > Opponents: the computer seats' level of play.
    {"mnuOpponentsLevel1", QT_TRANSLATE_NOOP("quillmoor::OpponentsMenu", "Level &1"), 1},
    {"mnuOpponentsLevel2", QT_TRANSLATE_NOOP("quillmoor::OpponentsMenu", "Level &2"), 2},
    {"mnuOpponentsLevel3", QT_TRANSLATE_NOOP("quillmoor::OpponentsMenu", "Level &3"), 3},
    //: Options > Opponents: the strongest computer player.
    {"mnuOpponentsExpert", QT_TRANSLATE_NOOP("quillmoor::OpponentsMenu", "&Expert"), kExpertLevel},
}};

constexpr char kAppliesLater[] = QT_TRANSLATE_NOOP(
    "quillmoor::OpponentsMenu",
    "The computer seats' level, from the next Start Play; a game under way keeps its opponents");

// The level of the first computer seat: the menu sets them all alike.
int computer_level(const GameOptions& options) {
  for (Seat seat = 1; seat <= kSeats; ++seat)
    if (seat != options.human_seat) return options.strategies[static_cast<std::size_t>(seat - 1)];
  return 0;
}

}  // namespace

OpponentsMenu::OpponentsMenu(Game& game, QWidget* parent)
    : QMenu(tr("&Opponents"), parent), game_(game) {
  setObjectName(QStringLiteral("mnuOptionsOpponents"));
  // Qt's menu items carry no description for a reader; the menu they open does.
  const QString applies_later = tr(kAppliesLater);
  setAccessibleDescription(applies_later);
  menuAction()->setStatusTip(applies_later);
  auto* group = new QActionGroup(this);
  group->setExclusive(true);
  const int current = computer_level(game_.options());
  for (const LevelItem& item : kLevels) {
    QAction* action = addAction(tr(item.caption));
    action->setObjectName(QLatin1String(item.name));
    action->setCheckable(true);
    action->setChecked(item.level == current);
    action->setStatusTip(applies_later);
    group->addAction(action);
    const int level = item.level;
    connect(action, &QAction::triggered, this, [this, level] { choose(level); });
  }
}

void OpponentsMenu::choose(int level) {
  GameOptions options = game_.options();
  for (Seat seat = 1; seat <= kSeats; ++seat)
    if (seat != options.human_seat) options.strategies[static_cast<std::size_t>(seat - 1)] = level;
  game_.set_options(options);
  emit level_chosen(level);
}

}  // namespace quillmoor
