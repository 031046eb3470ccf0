// SPDX-License-Identifier: MIT
#include "app/key_codes.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <array>
#include <utility>

namespace kids {

namespace {

// Key codes of the keys that are neither letters nor digits.
enum : int {
  kBackspace = 8, kTab = 9, kEnter = 13, kPause = 19, kEsc = 27, kSpace = 32,
  kPageUp = 33, kPageDown = 34, kEnd = 35, kHome = 36, kLeft = 37, kUp = 38, kRight = 39, kDown = 40,
  kPrint = 44, kInsert = 45, kDelete = 46, kMenu = 93,
  kKeypad0 = 96, kKeypadTimes = 106, kKeypadPlus = 107, kKeypadMinus = 109, kKeypadPoint = 110, kKeypadSlash = 111,
  kF1 = 112,
  kSemicolon = 186, kEquals = 187, kComma = 188, kMinus = 189, kPeriod = 190, kSlash = 191, kBacktick = 192,
  kOpenBracket = 219, kBackslash = 220, kCloseBracket = 221, kQuote = 222, kAngleBracket = 226,
};

constexpr int kNone = -1;

/// X keycodes (the Linux input code + 8, as XKB numbers them on X11 and Wayland) to key codes,
/// by the key's place on a US keyboard; 0 for modifiers and keys of no use here.
constexpr std::array<int, 136> kByXkbKeycode = [] {
  std::array<int, 136> t{};
  t[9] = kEsc;
  for (int d = 1; d <= 9; ++d) t[9 + d] = '0' + d;  // 10..18: "1" to "9"
  t[19] = '0';
  t[20] = kMinus, t[21] = kEquals, t[22] = kBackspace, t[23] = kTab;
  const char* rows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
  const int rowStarts[] = {24, 38, 52};
  for (int r = 0; r < 3; ++r)
    for (int i = 0; rows[r][i]; ++i) t[rowStarts[r] + i] = rows[r][i];
  t[34] = kOpenBracket, t[35] = kCloseBracket, t[36] = kEnter;
  t[47] = kSemicolon, t[48] = kQuote, t[49] = kBacktick, t[51] = kBackslash;
  t[59] = kComma, t[60] = kPeriod, t[61] = kSlash, t[63] = kKeypadTimes, t[65] = kSpace;
  for (int f = 0; f < 10; ++f) t[67 + f] = kF1 + f;  // F1 to F10
  const int keypadDigits[] = {90, 87, 88, 89, 83, 84, 85, 79, 80, 81};  // KP0 .. KP9
  for (int d = 0; d < 10; ++d) t[keypadDigits[d]] = kKeypad0 + d;
  t[82] = kKeypadMinus, t[86] = kKeypadPlus, t[91] = kKeypadPoint, t[94] = kAngleBracket;
  t[95] = kF1 + 10, t[96] = kF1 + 11;  // F11, F12
  t[104] = kEnter, t[106] = kKeypadSlash, t[107] = kPrint;
  t[110] = kHome, t[111] = kUp, t[112] = kPageUp, t[113] = kLeft, t[114] = kRight, t[115] = kEnd;
  t[116] = kDown, t[117] = kPageDown, t[118] = kInsert, t[119] = kDelete, t[127] = kPause, t[135] = kMenu;
  return t;
}();

/// Qt keys to key codes where no keycode tells the key's place. Shifted symbols count as the key
/// that types them on a US keyboard, so that Shift never changes the code.
constexpr std::pair<int, int> kByQtKey[] = {
    {Qt::Key_Escape, kEsc}, {Qt::Key_Tab, kTab}, {Qt::Key_Backtab, kTab}, {Qt::Key_Backspace, kBackspace},
    {Qt::Key_Return, kEnter}, {Qt::Key_Enter, kEnter}, {Qt::Key_Space, kSpace}, {Qt::Key_Pause, kPause},
    {Qt::Key_Print, kPrint}, {Qt::Key_Insert, kInsert}, {Qt::Key_Delete, kDelete}, {Qt::Key_Menu, kMenu},
    {Qt::Key_Home, kHome}, {Qt::Key_End, kEnd}, {Qt::Key_PageUp, kPageUp}, {Qt::Key_PageDown, kPageDown},
    {Qt::Key_Left, kLeft}, {Qt::Key_Up, kUp}, {Qt::Key_Right, kRight}, {Qt::Key_Down, kDown},
    {Qt::Key_Exclam, '1'}, {Qt::Key_At, '2'}, {Qt::Key_NumberSign, '3'}, {Qt::Key_Dollar, '4'},
    {Qt::Key_Percent, '5'}, {Qt::Key_AsciiCircum, '6'}, {Qt::Key_Ampersand, '7'}, {Qt::Key_Asterisk, '8'},
    {Qt::Key_ParenLeft, '9'}, {Qt::Key_ParenRight, '0'},
    {Qt::Key_Semicolon, kSemicolon}, {Qt::Key_Colon, kSemicolon}, {Qt::Key_Equal, kEquals}, {Qt::Key_Plus, kEquals},
    {Qt::Key_Comma, kComma}, {Qt::Key_Less, kComma}, {Qt::Key_Minus, kMinus}, {Qt::Key_Underscore, kMinus},
    {Qt::Key_Period, kPeriod}, {Qt::Key_Greater, kPeriod}, {Qt::Key_Slash, kSlash}, {Qt::Key_Question, kSlash},
    {Qt::Key_QuoteLeft, kBacktick}, {Qt::Key_AsciiTilde, kBacktick},
    {Qt::Key_BracketLeft, kOpenBracket}, {Qt::Key_BraceLeft, kOpenBracket},
    {Qt::Key_Backslash, kBackslash}, {Qt::Key_Bar, kBackslash},
    {Qt::Key_BracketRight, kCloseBracket}, {Qt::Key_BraceRight, kCloseBracket},
    {Qt::Key_Apostrophe, kQuote}, {Qt::Key_QuoteDbl, kQuote},
};

/// The keypad's own keys when Qt names them by what they type.
int keypadCode(int key) {
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return kKeypad0 + (key - Qt::Key_0);
  switch (key) {
    case Qt::Key_Asterisk: return kKeypadTimes;
    case Qt::Key_Plus: return kKeypadPlus;
    case Qt::Key_Minus: return kKeypadMinus;
    case Qt::Key_Period: case Qt::Key_Comma: return kKeypadPoint;
    case Qt::Key_Slash: return kKeypadSlash;
    case Qt::Key_Enter: return kEnter;
    default: return kNone;
  }
}

int codeOfQtKey(int key, Qt::KeyboardModifiers modifiers) {
  if (modifiers & Qt::KeypadModifier) {
    if (const int code = keypadCode(key); code != kNone) return code;
  }
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return kF1 + (key - Qt::Key_F1);
  for (const auto& [qtKey, code] : kByQtKey) {
    if (qtKey == key) return code;
  }
  return kNone;
}

/// True where the platform's keycodes are XKB's, which tell each key's place.
bool keyCodesByPlace(QStringView platform) { return platform == u"xcb" || platform.startsWith(u"wayland"); }

}  // namespace

int keyCodeOf(const QKeyEvent& event, QStringView platform) {
  // A letter is the letter its key types, whatever the case: Qt names letters without it.
  const int key = event.key();
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
  // Any other key by its place, so that Shift+2 is "2" and the keypad keeps its own digits.
  const quint32 keycode = event.nativeScanCode();
  if (keyCodesByPlace(platform) && keycode < kByXkbKeycode.size() && kByXkbKeycode[keycode] != 0)
    return kByXkbKeycode[keycode];
  return codeOfQtKey(key, event.modifiers());
}

int keyCodeOf(const QKeyEvent& event) { return keyCodeOf(event, QGuiApplication::platformName()); }

}  // namespace kids
