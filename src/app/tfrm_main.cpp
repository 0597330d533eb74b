#include "app/tfrm_main.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include "app/bug_report.h"
#include "app/card_faces_menu.h"
#include "app/computer_pace_menu.h"
#include "app/game_words.h"
#include "app/key_help.h"
#include "app/key_repeats.h"
#include "app/menu_keys.h"
#include "app/opponents_menu.h"
#include "app/table_speech.h"
#include "app/window_keys.h"
#include "app/window_placement.h"

// Q_INIT_RESOURCE must be called outside any namespace; a static library's
// resources are not registered otherwise.
static void init_resources() {
  Q_INIT_RESOURCE(quillmoor);
}

namespace quillmoor {

namespace {

QFrame* make_panel(TableZoom& zoom, QWidget* parent, const char* name, QRect geometry) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(QLatin1String(name));
  panel->setFrameShape(QFrame::NoFrame);
  zoom.set_geometry(panel, geometry);
  return panel;
}

QLabel* make_label(TableZoom& zoom, QWidget* parent, const char* name, QRect geometry,
                   const QString& caption) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QLatin1String(name));
  zoom.set_geometry(label, geometry);
  return label;
}

// A title label narrower than its caption widens to show the whole caption, a
// right-aligned one keeping its right edge. Measured in the designed font.
void widen_to_caption(TableZoom& zoom, QLabel* label) {
  const int needed = QFontMetrics(zoom.font(label)).horizontalAdvance(label->text());
  QRect wider = zoom.geometry(label);
  if (needed <= wider.width()) return;
  if (label->alignment().testFlag(Qt::AlignRight))
    wider.setLeft(wider.right() + 1 - needed);
  else
    wider.setWidth(needed);
  zoom.set_geometry(label, wider);
}

QPushButton* make_button(TableZoom& zoom, QWidget* parent, const char* name, QRect geometry,
                         const QString& caption, bool enabled) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QLatin1String(name));
  zoom.set_geometry(button, geometry);
  button->setEnabled(enabled);
  return button;
}

}  // namespace

QString TfrmMain::window_caption() {
  //: The program's name, in the window's title and on the title screen.
  return tr("Quillmoor for Win95");
}

QString TfrmMain::cheat_caption(bool on) {
  //: Options menu item; says whether the computer seats' cards are shown.
  return on ? tr("Cheat Mode: On") : tr("Cheat Mode: Off");
}

TfrmMain::TfrmMain(RandomSource& random, Dialogs& dialogs, const WindowSetup& setup,
                   QWidget* parent)
    : QMainWindow(parent),
      game_(*this, random),
      dialogs_(dialogs),
      faces_(setup.deck_folder),
      own_settings_(setup.settings ? nullptr : std::make_unique<SettingsStore>()),
      settings_(setup.settings ? *setup.settings : *own_settings_) {
  init_resources();
  apply_settings();
  create_window();
  create_title_panel();
  create_main_menu_panel();
  create_play_panel();
  create_computer_seat_clock(setup.pace_time_scale);
  create_menu();
  accessibility_ =
      new TableAccessibilityModel(*this, butCont_, {pnlTitle_, grpMainMenu_, grpPlayMenu_});
  create_full_screen_key();
  FormCreate();
  apply_menu_settings();
}

void TfrmMain::create_window() {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(window_caption());
  setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
  QFont font(QStringLiteral("Liberation Sans"), 8);
  font.setStyleHint(QFont::SansSerif);
  setFont(font);
  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("client"));
  // The table's own font: the menu bar keeps the window's at every zoom.
  zoom_.set_font(client_, font);
  setCentralWidget(client_);
  move(kWindowPosition);
  resize(kOuterSize);

  imgOrigCard_ = new CardImage(0, zoom_, client_);
  imgOrigCard_->setObjectName(QStringLiteral("imgOrigCard"));
  zoom_.set_geometry(imgOrigCard_, {383, 259, 66, 78});
  imgOrigCard_->hide();
}

void TfrmMain::create_title_panel() {
  pnlTitle_ = make_panel(zoom_, client_, "pnlTitle", {21, 15, 548, 82});
  QLabel* title = make_label(zoom_, pnlTitle_, "lblTitle", {2, 5, 531, 52}, window_caption());
  QFont serif(QStringLiteral("Liberation Serif"));
  serif.setStyleHint(QFont::Serif);
  serif.setPixelSize(45);
  serif.setBold(true);
  serif.setItalic(true);
  zoom_.set_font(title, serif);
  QPalette red = title->palette();
  red.setColor(QPalette::WindowText, QColor(255, 0, 0));
  title->setPalette(red);
  QLabel* soon = make_label(zoom_, pnlTitle_, "Label2", {373, 61, 164, 13},
                            tr("(proper title graphics coming soon!)"));
  soon->setAlignment(Qt::AlignRight | Qt::AlignTop);
  QLabel* version = make_label(zoom_, pnlTitle_, "lblVersion", {2, 61, 65, 13},
                               tr("Version %1").arg(QStringLiteral(QUILLMOOR_VERSION)));
  for (QLabel* label : {title, soon, version}) widen_to_caption(zoom_, label);
}

// Buttons are created in their tab order, which Qt's focus chain follows.
void TfrmMain::create_main_menu_panel() {
  grpMainMenu_ = make_panel(zoom_, client_, "grpMainMenu", {117, 127, 244, 106});
  butHelp_ = make_button(zoom_, grpMainMenu_, "butHelp", {9, 73, 230, 25},
                         tr("Help: Submitting Bug Reports"), true);
  butHOF_ = make_button(zoom_, grpMainMenu_, "butHOF", {9, 41, 230, 25}, tr("Hall of Fame"), false);
  butStartPlay_ =
      make_button(zoom_, grpMainMenu_, "butStartPlay", {9, 9, 230, 25}, tr("Start Play"), true);
  butHelp_->setToolTip(key_help::text(key_help::kHelp));
  butHOF_->setToolTip(key_help::text(key_help::kHallOfFame));
  butStartPlay_->setToolTip(key_help::text(key_help::kStartPlay));
  connect(butHelp_, &QPushButton::clicked, this, &TfrmMain::butHelpClick);
  connect(butHOF_, &QPushButton::clicked, this, &TfrmMain::butHOFClick);
  update_hall_of_fame_button();
  connect(butStartPlay_, &QPushButton::clicked, this, &TfrmMain::butStartPlayClick);
}

void TfrmMain::create_play_panel() {
  grpPlayMenu_ = make_panel(zoom_, client_, "grpPlayMenu", {109, 255, 252, 41});
  grpPlayMenu_->hide();
  butPlay_ = make_button(zoom_, grpPlayMenu_, "butPlay", {1, 9, 75, 25},
                         //: Button: lay the picked cards.
                         tr("Play"), false);
  butPass_ = make_button(zoom_, grpPlayMenu_, "butPass", {82, 9, 75, 25},
                         //: Button: let the turn go by without laying a set.
                         tr("Pass"), false);
  butCont_ = make_button(zoom_, grpPlayMenu_, "butCont", {162, 9, 75, 25},
                         //: Button: let the next computer seat move.
                         tr("Continue"), false);
  butPlay_->setToolTip(key_help::text(key_help::kPlay));
  butPass_->setToolTip(key_help::text(key_help::kPass));
  butCont_->setToolTip(key_help::text(key_help::kContinue));
  connect(butPlay_, &QPushButton::clicked, this, &TfrmMain::butPlayClick);
  connect(butPass_, &QPushButton::clicked, this, &TfrmMain::butPassClick);
  connect(butCont_, &QPushButton::clicked, this, &TfrmMain::butContClick);
}

void TfrmMain::create_menu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));
  QMenu* file = bar->addMenu(tr("&File"));
  file->setObjectName(QStringLiteral("mnuFile"));
  QAction* exit = file->addAction(tr("&Exit"));
  exit->setObjectName(QStringLiteral("mnuFileExit"));
  QMenu* options = bar->addMenu(tr("&Options"));
  options->setObjectName(QStringLiteral("mnuOptions"));
  mnuOptionsCheat_ = options->addAction(cheat_caption(false));
  mnuOptionsCheat_->setObjectName(QStringLiteral("mnuOptionsCheat"));
  auto* opponents = new OpponentsMenu(game_, options);
  options->addMenu(opponents);
  connect(opponents, &OpponentsMenu::level_chosen, this,
          [this](int level) { settings_.set_opponents_level(level); });
  pace_menu_ = new ComputerPaceMenu(clock_->pace(), options);
  options->addMenu(pace_menu_);
  connect(pace_menu_, &ComputerPaceMenu::chosen, this, &TfrmMain::choose_pace);
  connect(this, &TfrmMain::pace_chosen, this,
          [this](ComputerPace pace) { settings_.set_pace(QLatin1String(pace_word(pace))); });
  faces_menu_ = new CardFacesMenu(faces_, options);
  options->addMenu(faces_menu_);
  connect(this, &TfrmMain::card_faces_chosen, this,
          [this](const QString& deck_id) { settings_.set_card_faces(deck_id); });
  QMenu* help = bar->addMenu(tr("&Help"));
  help->setObjectName(QStringLiteral("mnuHelp"));
  QAction* bugs = help->addAction(tr("Submitting &bug reports"));
  bugs->setObjectName(QStringLiteral("mnuHelpBugs"));
  QAction* hint = help->addAction(tr("&Hint"));
  hint->setObjectName(QStringLiteral("mnuHelpHint"));
  hint->setStatusTip(key_help::text(key_help::kHint));
  //: The Help menu's item that shows the rules, the keys and the menus.
  QAction* how_to_play = help->addAction(tr("How to &Play"));
  how_to_play->setObjectName(QStringLiteral("mnuHelpHowToPlay"));
  how_to_play->setShortcut(window_keys::kHowToPlay);
  connect(exit, &QAction::triggered, this, &TfrmMain::mnuFileExitClick);
  connect(mnuOptionsCheat_, &QAction::triggered, this, &TfrmMain::mnuOptionsCheatClick);
  connect(faces_menu_, &CardFacesMenu::picked, this, &TfrmMain::pick_card_faces);
  connect(bugs, &QAction::triggered, this, &TfrmMain::mnuHelpBugsClick);
  connect(hint, &QAction::triggered, this, &TfrmMain::mnuHelpHintClick);
  connect(how_to_play, &QAction::triggered, this, &TfrmMain::mnuHelpHowToPlayClick);
}

// The table's controls, the seats' names and the title screen's panels; the
// keys are watched from here on and the focus starts on Start Play.
void TfrmMain::FormCreate() {
  make_control_arrays();
  for (int seat = 1; seat <= kSeats; ++seat) name_labels_[seat]->set_caption(words::player(seat));
  title_extent_ = title_extent();
  update_menus();
  for (QWidget* keys : std::initializer_list<QWidget*>{this, butHelp_, butHOF_, butStartPlay_,
                                                       butPlay_, butPass_, butCont_})
    keys->installEventFilter(this);
  qApp->installEventFilter(new KeyRepeatFilter(this));
  qApp->installEventFilter(new LateAltFilter(this));
  butStartPlay_->setFocus(Qt::OtherFocusReason);
  focus_->show_focus_frame();
}

// The title screen draws its labels and the main menu's buttons.
QRect TfrmMain::title_extent() const {
  QRect drawn;
  for (const QFrame* panel : {pnlTitle_, grpMainMenu_})
    for (const QWidget* control : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      drawn |= zoom_.designed_in_client(control);
  return drawn;
}

void TfrmMain::update_menus() {
  update_panels();
  accessibility_->update();
  note_game_mode();
}

void TfrmMain::update_panels() {
  if (!game_.state().in_play()) {
    grpMainMenu_->show();
    grpPlayMenu_->hide();
    pnlTitle_->show();
    zoom_.set_drawn_extent(title_extent_);
  } else {
    pnlTitle_->hide();
    grpMainMenu_->hide();
    grpPlayMenu_->show();
    if (table_extent_.isValid()) zoom_.set_drawn_extent(table_extent_);
  }
}

void TfrmMain::update_playmenu() {
  const PlayButtons buttons = game_.play_buttons();
  butPass_->setEnabled(buttons.pass);
  butPlay_->setEnabled(buttons.play);
  butCont_->setEnabled(buttons.cont);
}

void TfrmMain::show_message(const Notice& notice) {
  dialogs_.show_message(this, words::notice_text(notice), accessibility_->message_description());
}

// Start Play is hidden during a game; this keeps any input that might still
// reach it from throwing the game away.
void TfrmMain::butStartPlayClick() {
  run_command([&] {
    if (game_.state().in_play()) return;
    focus_->start_game();
    game_.start_play();
  });
}
void TfrmMain::butPlayClick() {
  run_command([&] { game_.play_selected(); });
}
void TfrmMain::butPassClick() {
  run_command([&] { game_.pass_turn(); });
}
void TfrmMain::butContClick() {
  run_command([&] { game_.continue_turn(); });
}
void TfrmMain::on_card_click(int tag) {
  run_command([&] { game_.on_card_click(tag); });
}

// On the title screen there is no table to redraw: the caption and the mode
// change, and the next game paints the hands anew. A reader hears the new
// mode, which the closed menu no longer shows.
void TfrmMain::mnuOptionsCheatClick() {
  run_command([&] {
    game_.toggle_cheat_mode();
    const bool on = game_.state().cheat_mode;
    mnuOptionsCheat_->setText(cheat_caption(on));
    accessibility_->announce(speech::text(on ? speech::kCheatModeOn : speech::kCheatModeOff));
    if (!game_.state().in_play()) return;
    for (int seat = 1; seat <= kSeats; ++seat)
      if (!game_.player(seat).is_human) update_play_screen(seat, 0);
  });
}

void TfrmMain::butHelpClick() {
  mnuHelpBugsClick();
}

void TfrmMain::mnuHelpBugsClick() {
  run_command([&] {
    const QString address = contact_address();
    if (dialogs_.ask_yes_no(this, bug_report_message(address))) dialogs_.put_on_clipboard(address);
  });
}

// Exit is not a command of the table: it ends the program at any time.
void TfrmMain::mnuFileExitClick() {
  close();
  QCoreApplication::quit();
}

}  // namespace quillmoor
