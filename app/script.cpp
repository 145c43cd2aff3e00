/*
 * Reads a text script into a list of input events and later posts them as the frames come round.
 * Loading checks and reads the file, then parsing takes it line by line, and the first bad line
 * rejects the whole script. The events are then sorted by frame and mouse buttons get their
 * pointer position, which has to happen in that order. The player relies on the sorted list: it
 * keeps one index into it and only moves forward.
 */
#include "app/script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <system_error>

namespace app {
namespace {

// The words are views into the line, so they are valid only while the script text is. Runs of
// blanks make no empty words, and trailing blanks are dropped by the i > start test.
std::vector<std::string_view> split_words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// from_chars ignores the locale, so the decimal sign is a point on every machine. It also reads
// "inf" and "nan", which the isfinite test turns away. As in parse_int, the whole word must be
// used up and out is set only on success.
bool parse_real(std::string_view w, double& out) {
  double v = 0;
  const auto [ptr, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
  if (w.empty() || ec != std::errc() || ptr != w.data() + w.size() || !std::isfinite(v))
    return false;
  out = v;
  return true;
}

bool parse_int(std::string_view w, long long& out) {
  long long v = 0;
  const auto [ptr, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
  if (w.empty() || ec != std::errc() || ptr != w.data() + w.size()) return false;
  out = v;
  return true;
}

bool parse_state(std::string_view w, bool& down) {
  if (w == "down") {
    down = true;
    return true;
  }
  if (w == "up") {
    down = false;
    return true;
  }
  return false;
}

// Reads one non-blank, non-comment line into events; returns the reason it is bad, or "".
std::string parse_line(std::string_view line, std::vector<ScriptEvent>& out) {
  // w[0] exists because script_parse skips blank lines, using the same two blank characters as
  // split_words.
  const std::vector<std::string_view> w = split_words(line);
  long long frame = 0;
  if (!parse_int(w[0], frame) || frame < 0) return "the frame must be a whole number from 0 up";
  if (w.size() < 2) return "an event kind must follow the frame";
  const std::string_view kind = w[1];
  // Filled in step by step but appended only at the end, so a line that fails halfway leaves the
  // list as it was.
  ScriptEvent se;
  se.frame = frame;
  rt::InputEvent& e = se.event;

  if (kind == "key") {
    if (w.size() != 4) return "expected '<frame> key <name> down|up'";
    const auto k = rt::key_from_name(w[2]);
    if (!k) return "unknown key '" + std::string(w[2]) + "'";
    e.type = rt::InputEvent::Type::Key;
    e.code = static_cast<int>(*k);
    if (!parse_state(w[3], e.down)) return "a key is 'down' or 'up'";
  } else if (kind == "mouse") {
    if (w.size() != 4) return "expected '<frame> mouse <x> <y>'";
    e.type = rt::InputEvent::Type::MouseMove;
    if (!parse_real(w[2], e.x) || !parse_real(w[3], e.y)) return "mouse x and y must be numbers";
  } else if (kind == "button") {
    if (w.size() != 4) return "expected '<frame> button <1-3> down|up'";
    long long b = 0;
    if (!parse_int(w[2], b) || b < 1 || b > 3) return "a mouse button is 1, 2 or 3";
    e.type = rt::InputEvent::Type::MouseButton;
    e.code = static_cast<int>(b);
    if (!parse_state(w[3], e.down)) return "a button is 'down' or 'up'";
  } else if (kind == "touch") {
    if (w.size() != 5 && w.size() != 6) return "expected '<frame> touch <x> <y> down|up [finger]'";
    e.type = rt::InputEvent::Type::Touch;
    if (!parse_real(w[2], e.x) || !parse_real(w[3], e.y)) return "touch x and y must be numbers";
    if (!parse_state(w[4], e.down)) return "a touch is 'down' or 'up'";
    // Finger 0 stands when the sixth word is left out. The range is checked before the narrowing
    // to int.
    long long finger = 0;
    if (w.size() == 6 && (!parse_int(w[5], finger) || finger < 0 || finger >= rt::kMaxTouches))
      return "a finger is 0 to " + std::to_string(rt::kMaxTouches - 1);
    e.code = static_cast<int>(finger);
  } else if (kind == "pad") {
    if (w.size() != 4) return "expected '<frame> pad <button|axis> <value>'";
    double value = 0;
    if (!parse_real(w[3], value)) return "a pad value must be a number";
    // Button names are tried before axis names, and the match decides which values are legal: "pad
    // a 1" becomes a press, while "pad leftx -0.5" keeps its fraction in e.value.
    if (const auto b = rt::pad_button_from_name(w[2])) {
      if (value != 0 && value != 1) return "a pad button's value is 1 (down) or 0 (up)";
      e.type = rt::InputEvent::Type::PadButton;
      e.code = static_cast<int>(*b);
      e.down = value == 1;
    } else if (const auto a = rt::pad_axis_from_name(w[2])) {
      if (value < -1 || value > 1) return "a pad axis value is from -1 to 1";
      e.type = rt::InputEvent::Type::PadAxis;
      e.code = static_cast<int>(*a);
      e.value = value;
    } else {
      return "unknown pad button or axis '" + std::string(w[2]) + "'";
    }
  } else if (kind == "text") {
    // The rest of the line is one quoted string, spaces and all: \" a quote, \\ a backslash,
    // \n a line break (the done key of a text field).
    const size_t after_kind = line.find("text") + 4;
    // Works on the raw line, as the split words have lost their spacing. The first "text" in it is
    // the event kind, since only blanks and the frame number come before. In 5 text "a b" the kind
    // ends at index 6, the opening quote is at 7 and the closing one at 11.
    const size_t open = line.find_first_not_of(" \t", after_kind);
    if (open == std::string_view::npos || line[open] != '"')
      return "expected '<frame> text \"...\"'";
    std::string typed;
    size_t i = open + 1;
    bool closed = false;
    for (; i < line.size(); ++i) {
      const char c = line[i];
      if (c == '"') {
        closed = true;
        break;
      }
      if (c != '\\') {
        typed += c;
        continue;
      }
      // A backslash as the last character has nothing to escape; leaving the loop with closed
      // still false reports the missing quote.
      if (++i >= line.size()) break;
      if (line[i] == 'n')
        typed += '\n';
      else if (line[i] == '"' || line[i] == '\\')
        typed += line[i];
      else
        return "unknown escape '\\" + std::string(1, line[i]) + "' (\\\" \\\\ or \\n)";
    }
    if (!closed) return "the text has no closing quote";
    // i still points at the closing quote here. A trailing # comment is refused as well, because
    // comments are recognised only at the start of a line.
    if (line.find_first_not_of(" \t", i + 1) != std::string_view::npos)
      return "nothing may follow the text's closing quote";
    e.type = rt::InputEvent::Type::Text;
    e.text = typed;
  } else {
    return "unknown event '" + std::string(kind) + "' (key, mouse, button, touch, pad or text)";
  }
  out.push_back(se);
  return "";
}

}  // namespace

std::optional<std::vector<ScriptEvent>> script_parse(std::string_view text,
                                                     const std::string& source,
                                                     std::string& error) {
  std::vector<ScriptEvent> events;
  int line_no = 0;
  size_t pos = 0;
  // The <= lets an empty last line through, which is then skipped as blank. When no newline is
  // left, end becomes the text size and pos goes one past it, which ends the loop. An empty text
  // therefore gives an empty list, not an error.
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    // Counted before blank and comment lines are skipped, so the number in an error matches the
    // one an editor shows.
    ++line_no;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // files written on Windows
    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || line[first] == '#') continue;
    const std::string why = parse_line(line, events);
    if (!why.empty()) {
      error = source + ":" + std::to_string(line_no) + ": " + why + ": " + std::string(line);
      return std::nullopt;
    }
  }
  // Script lines may be out of frame order. The sort must be stable, or a press and release within
  // one frame could swap places.
  std::stable_sort(events.begin(), events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  // A click lands where the pointer is: give buttons the last scripted pointer position.
  double mx = 0, my = 0;
  // Runs after the sort so that positions follow playback order, not file order. With "31 mouse
  // 160 90" before "31 button 1 down" the press lands at 160, 90; a button ahead of any mouse
  // event gets 0, 0. Touches do not move this position.
  for (ScriptEvent& se : events) {
    if (se.event.type == rt::InputEvent::Type::MouseMove) {
      mx = se.event.x;
      my = se.event.y;
    } else if (se.event.type == rt::InputEvent::Type::MouseButton) {
      se.event.x = mx;
      se.event.y = my;
    }
  }
  return events;
}

std::optional<std::vector<ScriptEvent>> script_load(const std::filesystem::path& file,
                                                    std::string& error) {
  // Only a plain file of a plain size: a device such as /dev/zero never ends, a folder reads as
  // nothing (a run of no input that passes for a script that worked).
  std::error_code ec;
  // With the error code a missing file does not throw. It counts as not existing, passes the test
  // below and is reported when the open fails.
  const std::filesystem::file_status st = std::filesystem::status(file, ec);
  if (std::filesystem::exists(st) && !std::filesystem::is_regular_file(st)) {
    error = file.string() + ": not a plain file; a script is a text file of events";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file.string() + ": cannot read the script";
    return std::nullopt;
  }
  // Read in pieces up to one byte past the cap, so a file that grows while it is read stops too.
  std::string text;
  char piece[1 << 16];
  // The last read usually comes up short and sets the fail state, so the loop goes by the byte
  // count to keep that final piece. The size test stops the reading at most one piece past the
  // cap.
  while (text.size() <= kScriptMaxBytes && in.read(piece, sizeof piece).gcount() > 0)
    text.append(piece, static_cast<size_t>(in.gcount()));
  if (text.size() > kScriptMaxBytes) {
    error = file.string() + ": longer than " + std::to_string(kScriptMaxBytes >> 20) +
            " MB; no script of input events is this long";
    return std::nullopt;
  }
  return script_parse(text, file.string(), error);
}

void ScriptPlayer::post_until(std::int64_t frame) {
  // next_ survives between calls, so an event is posted once, and a call with an earlier frame
  // posts nothing. With events at 0, 30, 30 and 31, post_until(30) leaves next_ at 3. Stopping at
  // the first later event is right only because the list is sorted.
  while (next_ < events_.size() && events_[next_].frame <= frame) {
    rt::input_post(events_[next_].event);
    ++next_;
  }
}

}  // namespace app
