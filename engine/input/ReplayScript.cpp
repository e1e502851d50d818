/*
 * Reads and writes the line-based language of replay scripts. Parse takes the text line by line,
 * SplitWords cuts a line into words, and ReadStep turns the words into one step or a reason for
 * refusing them. The first refused line ends the parse with no script. StepText goes the other way
 * and picks quoting that SplitWords undoes, so a change to a step's form has to be made in both
 * ReadStep and StepText.
 */
#include "engine/input/ReplayScript.h"

#include <charconv>
#include <cmath>
#include <glm/common.hpp>
#include <fstream>
#include <sstream>

namespace Kelvo {

namespace {

// The quotes are gone from text, so quoted remembers them: Number and Count refuse a quoted word,
// while typed and expected text must be one.
struct Word {
    std::string text;
    bool quoted = false;
};

// Splits a line into words; "..." is one word (\" and \\ inside), and a '#'
// outside quotes starts a comment. False for an unclosed quote.
bool SplitWords(std::string_view line, std::vector<Word>& words) {
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        // Counting '\r' as a space lets files with CRLF line ends read the same as others.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            Word word{"", true};
            ++i;
            for (;; ++i) {
                if (i >= line.size()) return false;
                if (line[i] == '"') break;
                // The backslash is dropped and the next character taken as it is, so \" does not
                // close the word and \n gives a plain n. A backslash at the very end of the line
                // stays, and the loop then reports the unclosed quote.
                if (line[i] == '\\' && i + 1 < line.size()) ++i;
                word.text += line[i];
            }
            ++i;
            words.push_back(std::move(word));
        } else {
            // A bare word runs to the next space, tab or '\r', so a '#' or a quote inside it
            // belongs to it: a#b is one word, not a word and a comment.
            const size_t end = line.find_first_of(" \t\r", i);
            words.push_back({std::string(line.substr(i, end == std::string_view::npos ? end : end - i)), false});
            i = end == std::string_view::npos ? line.size() : end;
        }
    }
    return true;
}

// The whole word must be a number: "1.5x" stops at the x and is refused. from_chars does read
// "inf" and "nan", hence the isfinite test, and it takes no leading plus sign.
std::optional<double> Number(const Word& word) {
    double value = 0;
    const char* end = word.text.data() + word.text.size();
    auto [stop, error] = std::from_chars(word.text.data(), end, value);
    if (word.quoted || error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Whole numbers from 0 up. "3.5" stops at the point, and a value too large for int comes back as
// an error; both give nothing.
std::optional<int> Count(const Word& word) {
    int value = 0;
    const char* end = word.text.data() + word.text.size();
    auto [stop, error] = std::from_chars(word.text.data(), end, value);
    if (word.quoted || error != std::errc() || stop != end || value < 0) return std::nullopt;
    return value;
}

// The inverse of the quoted branch in SplitWords: a"b becomes "a\"b", which reads back as a"b.
std::string Quote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// A word written bare when it reads back as one bare word.
std::string Bare(const std::string& text) {
    // An empty text must be quoted, or the word would vanish from the line and the step would have
    // too few words. A key name such as Left Shift is quoted for its space.
    const bool plain = !text.empty() && text.find_first_of(" \t\r\"#\\") == std::string::npos;
    return plain ? text : Quote(text);
}

// The stream's default of six significant digits applies, so 1.2345678 is written as 1.23457.
// Large values may come out as 1e+06, which Number reads too.
std::string Format(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// One step from the words of a line; the reason it does not read otherwise.
std::optional<ReplayStep> ReadStep(const std::vector<Word>& w, std::string& why) {
    using Verb = ReplayStep::Verb;
    ReplayStep step;
    // The word list must not be empty; Parse skips blank and comment lines before it gets here.
    const std::string& verb = w[0].text;
    // Reads X Y pairs from the words in [from, to) and appends them to the step. It does not check
    // the size of w, so each caller tests the word count first in the same condition. Points added
    // before a bad number do not matter, since the caller then drops the step.
    auto points = [&](size_t from, size_t to) {
        for (size_t i = from; i + 1 < to; i += 2) {
            auto x = Number(w[i]), y = Number(w[i + 1]);
            if (!x || !y) return false;
            step.points.emplace_back(static_cast<float>(*x), static_cast<float>(*y));
        }
        return true;
    };
    if (verb == "tap") {
        step.verb = Verb::Tap;
        step.seconds = ReplayScript::kDefaultTapHoldSeconds;
        // The long form has five words, as in tap 100 200 hold 0.5. An empty hold may mean that
        // none was given or that its number does not read; held tells the two apart.
        const bool held = w.size() == 5 && w[3].text == "hold";
        auto hold = held ? Number(w[4]) : std::nullopt;
        if ((w.size() != 3 && !held) || !points(1, 3) || (held && (!hold || *hold < 0)))
            return why = "tap needs X Y [hold SECONDS]", std::nullopt;
        if (hold) step.seconds = *hold;
        return step;
    }
    if (verb == "press" || verb == "release") {
        step.verb = verb == "press" ? Verb::Press : Verb::Release;
        // The comma expression stores the reason in why and then returns nullopt; the other
        // refusals work the same way.
        if (w.size() != 3 || !points(1, 3)) return why = verb + " needs X Y", std::nullopt;
        return step;
    }
    if (verb == "drag") {
        step.verb = Verb::Drag;
        const size_t n = w.size();
        // The verb, "over" and the seconds make three words and each point adds two, so the count
        // is odd and two points make 7. For drag 10 20 30 40 over 0.5, w[5] is "over" and
        // points(1, 5) reads two pairs.
        const bool shape = n >= 7 && n % 2 == 1 && w[n - 2].text == "over";
        auto seconds = shape ? Number(w[n - 1]) : std::nullopt;
        if (!seconds || *seconds < 0 || !points(1, n - 2))
            return why = "drag needs X1 Y1 X2 Y2 [... Xn Yn] over SECONDS", std::nullopt;
        step.seconds = *seconds;
        return step;
    }
    if (verb == "key") {
        step.verb = Verb::Key;
        if (w.size() != 2) return why = "key needs one SDL key name", std::nullopt;
        step.name = w[1].text;
        return step;
    }
    if (verb == "resize") {
        step.verb = Verb::Resize;
        // The size travels as a point, x for the width and y for the height. Comparing with the
        // floor refuses 720.5, and the lower bound refuses 0.
        if (w.size() != 3 || !points(1, 3) || step.points[0].x < 1 || step.points[0].y < 1 ||
            step.points[0] != glm::floor(step.points[0]))
            return why = "resize needs a WIDTH and a HEIGHT in whole pixels", std::nullopt;
        return step;
    }
    if (verb == "type") {
        step.verb = Verb::Type;
        if (w.size() != 2 || !w[1].quoted || w[1].text.empty()) return why = "type needs one \"TEXT\"", std::nullopt;
        step.name = w[1].text;
        return step;
    }
    if (verb == "wait") {
        // A count or time that does not read falls out of its branch to the shared message below.
        if (w.size() == 3 && w[2].text == "frames") {
            if (auto frames = Count(w[1])) {
                step.verb = Verb::WaitFrames;
                step.frames = *frames;
                return step;
            }
        } else if (w.size() == 3 && w[2].text == "seconds") {
            if (auto seconds = Number(w[1]); seconds && *seconds >= 0) {
                step.verb = Verb::WaitSeconds;
                step.seconds = *seconds;
                return step;
            }
        }
        return why = "wait needs N frames or S seconds", std::nullopt;
    }
    if (verb == "waitopen") {
        step.verb = Verb::WaitOpen;
        // The default limit stands unless a third word replaces it.
        step.seconds = ReplayScript::kDefaultWaitOpenSeconds;
        if (w.size() == 3) {
            auto seconds = Number(w[2]);
            if (!seconds || *seconds < 0) return why = "waitopen's time limit is not a number of seconds", std::nullopt;
            step.seconds = *seconds;
        } else if (w.size() != 2) {
            return why = "waitopen needs CLASS [TIMEOUT_SECONDS]", std::nullopt;
        }
        step.name = w[1].text;
        return step;
    }
    if (verb == "waitquit") {
        step.verb = Verb::WaitQuit;
        step.seconds = ReplayScript::kDefaultWaitOpenSeconds;
        // Without a number the default fills the optional, so an empty one can only mean a word
        // that does not read. With too many words it holds the default as well, and the size test
        // refuses the line.
        auto seconds = w.size() == 2 ? Number(w[1]) : std::optional<double>(step.seconds);
        if (w.size() > 2 || !seconds || *seconds < 0) return why = "waitquit needs [TIMEOUT_SECONDS]", std::nullopt;
        step.seconds = *seconds;
        return step;
    }
    if (verb == "shot") {
        step.verb = Verb::Shot;
        // The conditional yields a temporary copy, which the const reference keeps alive to the
        // end of the block. A wrong word count gives an empty name, refused by the next test.
        const std::string& name = w.size() == 2 ? w[1].text : std::string();
        // The name becomes a file in the shots folder, never a path out of it.
        if (name.empty() || name.find_first_of("/\\") != std::string::npos || name == "." || name == "..")
            return why = "shot needs a NAME without slashes", std::nullopt;
        step.name = name;
        return step;
    }
    // The size test protects w[1]. A form that matches none of the branches falls through to the
    // one message that lists them all.
    if (verb == "expect" && w.size() >= 2) {
        const std::string& what = w[1].text;
        if ((what == "open" || what == "closed") && w.size() == 3) {
            step.verb = what == "open" ? Verb::ExpectOpen : Verb::ExpectClosed;
            step.name = w[2].text;
            return step;
        }
        if ((what == "text" || what == "notext") && w.size() == 3 && w[2].quoted) {
            step.verb = what == "text" ? Verb::ExpectText : Verb::ExpectNoText;
            step.name = w[2].text;
            return step;
        }
        if ((what == "shown" || what == "hidden") && w.size() == 4) {
            step.verb = what == "shown" ? Verb::ExpectShown : Verb::ExpectHidden;
            step.name = w[2].text;
            step.key = w[3].text;
            return step;
        }
        if (what == "label" && w.size() == 5 && w[4].quoted) {
            step.verb = Verb::ExpectLabel;
            step.name = w[2].text;
            step.key = w[3].text;
            step.value = w[4].text;
            return step;
        }
        // The value may be bare or quoted here, unlike a label's text, so an empty or spaced value
        // can be given in quotes.
        if (what == "saved" && w.size() == 5) {
            step.verb = Verb::ExpectSaved;
            step.name = w[2].text;
            step.key = w[3].text;
            step.value = w[4].text;
            return step;
        }
    }
    if (verb == "expect")
        return why = "expect needs open CLASS, closed CLASS, text \"TEXT\", notext \"TEXT\", saved FILE KEY VALUE, "
                     "shown CLASS PATH, hidden CLASS PATH or label CLASS PATH \"TEXT\"",
               std::nullopt;
    return why = "unknown step '" + verb + "'", std::nullopt;
}

} // namespace

std::optional<ReplayScript> ReplayScript::Parse(std::string_view text, std::string* error) {
    ReplayScript script;
    std::istringstream lines{std::string(text)};
    std::string line;
    // Blank and comment lines are counted too, so the number in an error and in step->line matches
    // the text.
    for (int number = 1; std::getline(lines, line); ++number) {
        std::vector<Word> words;
        std::string why;
        std::optional<ReplayStep> step;
        if (!SplitWords(line, words)) {
            why = "has an unclosed quote";
        } else if (words.empty()) {
            continue;
        } else {
            step = ReadStep(words, why);
        }
        // Once the game has ended nothing can follow.
        if (step && !script.steps_.empty() && script.steps_.back().verb == ReplayStep::Verb::WaitQuit) {
            step.reset();
            why = "nothing can follow waitquit";
        }
        // An unclosed quote, a step that does not read and a step after waitquit all end here with
        // why filled in. The caller may pass no error string and then just gets nullopt.
        if (!step) {
            if (error) *error = "line " + std::to_string(number) + ": " + why + ": \"" + line + "\"";
            return std::nullopt;
        }
        step->line = number;
        script.steps_.push_back(std::move(*step));
    }
    return script;
}

std::optional<ReplayScript> ReplayScript::Load(const std::string& path, std::string* error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (error) *error = "cannot read " + path;
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), error);
}

// Writes one step as a line without its line end. Optional numbers are always written out, so a
// tap or waitopen reads back with its own time whatever the defaults are.
std::string ReplayScript::StepText(const ReplayStep& step) {
    using Verb = ReplayStep::Verb;
    auto at = [&step] {
        std::string out;
        for (const glm::vec2& p : step.points) out += " " + Format(p.x) + " " + Format(p.y);
        return out;
    };
    switch (step.verb) {
    case Verb::Tap: return "tap" + at() + " hold " + Format(step.seconds);
    case Verb::Press: return "press" + at();
    case Verb::Release: return "release" + at();
    case Verb::Drag: return "drag" + at() + " over " + Format(step.seconds);
    case Verb::Key: return "key " + Bare(step.name);
    case Verb::Resize: return "resize" + at();
    // Quote rather than Bare, because ReadStep refuses unquoted text for this verb, as it does for
    // expect text, notext and label.
    case Verb::Type: return "type " + Quote(step.name);
    case Verb::WaitFrames: return "wait " + std::to_string(step.frames) + " frames";
    case Verb::WaitSeconds: return "wait " + Format(step.seconds) + " seconds";
    case Verb::WaitOpen: return "waitopen " + Bare(step.name) + " " + Format(step.seconds);
    case Verb::WaitQuit: return "waitquit " + Format(step.seconds);
    case Verb::Shot: return "shot " + Bare(step.name);
    case Verb::ExpectOpen: return "expect open " + Bare(step.name);
    case Verb::ExpectClosed: return "expect closed " + Bare(step.name);
    case Verb::ExpectText: return "expect text " + Quote(step.name);
    case Verb::ExpectNoText: return "expect notext " + Quote(step.name);
    case Verb::ExpectSaved: return "expect saved " + Bare(step.name) + " " + Bare(step.key) + " " + Bare(step.value);
    case Verb::ExpectShown: return "expect shown " + Bare(step.name) + " " + Bare(step.key);
    case Verb::ExpectHidden: return "expect hidden " + Bare(step.name) + " " + Bare(step.key);
    case Verb::ExpectLabel: return "expect label " + Bare(step.name) + " " + Bare(step.key) + " " + Quote(step.value);
    }
    // Reached only for a verb without a case above; the empty line it gives would be skipped by
    // Parse.
    return "";
}

// Comments, blank lines and line numbers of a parsed script are not kept, so the text can differ
// from what was read while its steps stay in order.
std::string ReplayScript::ToText() const {
    std::string out;
    for (const ReplayStep& step : steps_) out += StepText(step) + "\n";
    return out;
}

} // namespace Kelvo
