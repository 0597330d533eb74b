#include "app/command_line.h"

#include <QCommandLineParser>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

namespace quillmoor {

namespace {

constexpr int kUsageError = 2;

void report_usage_error(const QString& what) {
  std::fprintf(stderr, "quillmoor: %s\nTry 'quillmoor --help' for more information.\n",
               qPrintable(what));
}

void add_program_options(QCommandLineParser& parser) {
  parser.setApplicationDescription(
      QStringLiteral("A card game for one person against three computer players.\n"
                     "Keys and rules: see quillmoor(6)."));
  parser.addHelpOption();
  parser.addVersionOption();
}

// Parses `arguments`; on an unknown option or a stray argument reports it
// and returns the usage error status.
std::optional<int> usage_error(QCommandLineParser& parser, const QStringList& arguments) {
  // QCommandLineParser's own error exit is status 1; a usage error is 2 here.
  if (!parser.parse(arguments)) {
    report_usage_error(parser.errorText());
    return kUsageError;
  }
  if (!parser.positionalArguments().isEmpty()) {
    report_usage_error(
        QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    return kUsageError;
  }
  return std::nullopt;
}

struct QtOption {
  const char* name;
  bool takes_value;
};

// The options that QApplication, QGuiApplication and the X11 platform plugin
// of Qt 6 take out of the command line, with one dash or two.
constexpr std::array<QtOption, 22> kQtOptions = {{
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"geometry", true},
    {"qwindowtitle", true},    {"title", true},
    {"qwindowicon", true},     {"icon", true},
    {"session", true},         {"style", true},
    {"stylesheet", true},      {"qmljsdebugger", true},
    {"display", true},         {"name", true},
    {"visual", true},          {"reverse", false},
    {"widgetcount", false},    {"testability", false},
    {"nograb", false},         {"dograb", false},
}};

}  // namespace

std::optional<int> reject_bad_command_line(const QStringList& arguments) {
  QCommandLineParser parser;
  // Qt's options are words after one dash, as -platform; so are ours then.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  add_program_options(parser);
  for (const QtOption& option : kQtOptions) {
    QCommandLineOption qt_option(QString::fromLatin1(option.name));
    if (option.takes_value) qt_option.setValueName(QStringLiteral("value"));
    parser.addOption(qt_option);
  }
  return usage_error(parser, arguments);
}

void use_offscreen_for_help_and_version(int argc, char* argv[]) {
  if (argc < 2) return;
  static constexpr std::array<std::string_view, 5> kTextOptions = {"-h", "--help", "--help-all",
                                                                   "-v", "--version"};
  const bool asks_for_text = std::any_of(argv + 1, argv + argc, [](const char* argument) {
    return std::ranges::find(kTextOptions, argument) != kTextOptions.end();
  });
  if (asks_for_text && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

std::optional<int> handle_command_line(const QStringList& arguments) {
  QCommandLineParser parser;
  add_program_options(parser);
  if (const auto status = usage_error(parser, arguments)) return status;
  // Prints the help or the version and exits when one was asked for.
  parser.process(arguments);
  return std::nullopt;
}

}  // namespace quillmoor
