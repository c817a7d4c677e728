/*
 * Reads a tune written as text into a score of timed notes. Parse hands the Parser one line at a
 * time: a line that starts at the margin opens with a statement, and an indented one carries on
 * with the voice or phrase above it. The other words are played at once or stored in a phrase for
 * later. EndVoice runs at each statement and at the finish, and in a loop it repeats the voice.
 * Order counts, since step, swing and loop act only on what comes after them.
 */
#include "sounds/Score.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <sstream>
#include <stdexcept>

namespace Synthesiser {

namespace {

constexpr int c_BarSteps = 8;
constexpr double c_SoftGain = 0.55;
constexpr double c_StrumSeconds = 0.012;  ///< Between the notes of a chord.

[[noreturn]] void Refuse(std::string_view word, std::string_view reason) {
    throw std::runtime_error(fmt::format("\"{}\" {}", word, reason));
}

// from_chars stops at the first character it cannot use and also reads inf and nan, hence the
// tests on end and isfinite. A missing value arrives as an empty word and is refused too.
double Number(std::string_view word) {
    double number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    if (error != std::errc() || end != word.end() || !std::isfinite(number) || number <= 0) {
        Refuse(word, "is not a number above 0");
    }
    return number;
}

/// Of "A4", "F#3", "Bb5" or "440".
double Hertz(std::string_view word) {
    // An empty word, such as the end of the glide in "A4>", must not reach front(). Number refuses
    // it.
    if (word.empty() || std::isdigit(word.front())) return Number(word);
    // A letter's index in this string is its distance from C in semitones, and the gaps are the
    // black keys.
    const std::size_t letter = std::string_view("C D EF G A B").find(word.front());
    const int accidental = word.size() == 3 ? (word[1] == '#') - (word[1] == 'b') : 0;
    // A third character other than # or b leaves the accidental at 0, so a word like "A44" fails
    // on its length.
    if (letter == word.npos || word.size() != (accidental ? 3 : 2) || !std::isdigit(word.back())) {
        Refuse(word, "is neither a note nor a name");
    }
    // The 9 is how far A lies above C. F#3 gives 5 + 1 - 12 - 9 = -15, which is about 185 Hz.
    const int semitonesAboveA4 = static_cast<int>(letter) + accidental + 12 * (word.back() - '4') - 9;
    return 440 * std::exp2(semitonesAboveA4 / 12.0);
}

class Parser {
public:
    void ReadLine(const std::string& line) {
        std::istringstream words(line);
        if (line.empty() || line.front() == '#') return;
        // Takes only the statement's own arguments from the stream, so notes may follow on the
        // same line.
        if (line.front() != ' ') ReadStatement(words);
        for (std::string word; words >> word;) {
            if (m_Phrase) {
                // Stored unchecked: a wrong note in a phrase is refused only when the phrase is
                // played.
                m_Phrase->push_back(word);
            } else {
                Play(word, m_Gain);
            }
        }
    }

    Score Finish() {
        if (m_Score.notes.empty()) throw std::runtime_error("there are no notes");
        // No statement follows the last voice, so it has to be ended here.
        EndVoice();
        return m_Score;
    }

private:
    void ReadStatement(std::istream& words) {
        const auto next = [&] {
            std::string word;
            words >> word;
            return word;
        };
        // Comes first so that the voice above is repeated with the step length and the loop it was
        // written under.
        EndVoice();
        const std::string keyword = next();
        if (keyword == "voice") {
            const std::string name = next();
            m_Instrument = FindInstrument(name);
            if (!m_Instrument) Refuse(name, "is not an instrument");
            m_Gain = Number(next());
        } else if (keyword == "let") {
            // A name used again starts a new phrase. The pointer stays valid because a map does
            // not move its elements.
            m_Phrase = &(m_Phrases[next()] = {});
        } else if (keyword == "step") {
            m_StepSeconds = Number(next());
        } else if (keyword == "swing") {
            m_Swing = Number(next());
            if (m_Swing >= 1) Refuse(keyword, "must be less than a whole step");
        } else if (keyword == "loop") {
            // Part of a bar counts as a whole one: 2.5 becomes 3 bars, or 24 steps. The seconds
            // are fixed here, so a later step statement does not change them.
            m_LoopSteps = std::ceil(Number(next())) * c_BarSteps;
            m_Score.loopSeconds = TimeOf(m_LoopSteps);
        } else if (keyword == "room") {
            m_Score.room = Number(next());
        } else if (keyword == "peak") {
            m_Score.peak = Number(next());
            if (m_Score.peak > 1) Refuse(keyword, "must be at most 1");
        } else {
            Refuse(keyword, "is not a statement");
        }
    }

    /// In a loop, a voice that is shorter than the whole repeats until it fills it.
    void EndVoice() {
        if (m_LoopSteps > 0 && m_Step > 0) {
            // Also refuses a voice longer than the loop: 32 % 48 is 32, not 0.
            if (m_LoopSteps % m_Step != 0) {
                throw std::runtime_error(fmt::format("the voice above has {} steps of {}", m_Step, m_LoopSteps));
            }
            // A copy, because push_back may move the notes while they are being repeated.
            const std::vector<Note> once(m_Score.notes.begin() + m_VoiceStart, m_Score.notes.end());
            for (int step = m_Step; step < m_LoopSteps; step += m_Step) {
                for (Note note : once) {
                    note.start += step * m_StepSeconds;
                    m_Score.notes.push_back(note);
                }
            }
        }
        // Both now point past the last note, so a "-" that opens the next voice holds nothing.
        m_VoiceStart = m_ChordStart = m_Score.notes.size();
        m_Step = 0;
        m_Instrument = nullptr;
        m_Phrase = nullptr;
    }

    void Play(std::string_view word, double gain) {
        if (!m_Instrument) Refuse(word, "belongs to no voice");
        // Taken off before the word is looked up, so it softens whole phrases too, and it adds up:
        // a soft note in a soft phrase gets 0.55 * 0.55 = 0.3025 of the gain.
        if (word.ends_with('?')) {
            Play(word.substr(0, word.size() - 1), gain * c_SoftGain);
        } else if (word == "|") {
            if (m_Step % c_BarSteps != 0) Refuse(word, fmt::format("comes {} steps into a bar", m_Step % c_BarSteps));
        } else if (auto phrase = m_Phrases.extract(std::string(word))) {
            // It is out of the table while it plays, so a phrase that names itself is an unknown word.
            for (const std::string& inner : phrase.mapped()) Play(inner, gain);
            m_Phrases.insert(std::move(phrase));
        } else {
            // A rest moves this past the notes so far and adds none, so neither it nor a "-" after
            // it lengthens anything.
            if (word != "-") m_ChordStart = m_Score.notes.size();
            if (word != "-" && word != ".") StartChord(word, gain);
            // Notes start out with no length and gain one step here at a time. With steps of 0.1
            // seconds and no swing, "A4 - -" lasts 0.3 seconds.
            for (std::size_t i = m_ChordStart; i < m_Score.notes.size(); ++i) {
                m_Score.notes[i].tone.seconds += TimeOf(m_Step + 1) - TimeOf(m_Step);
            }
            ++m_Step;
        }
    }

    void StartChord(std::string_view word, double gain) {
        std::istringstream pitches{std::string(word)};
        double start = TimeOf(m_Step);
        for (std::string pitch; std::getline(pitches, pitch, '+'); start += c_StrumSeconds) {
            const std::size_t glide = pitch.find('>');
            const double hertz = Hertz(pitch.substr(0, glide));
            const double endHertz = glide == pitch.npos ? hertz : Hertz(pitch.substr(glide + 1));
            m_Score.notes.push_back({m_Instrument, start, gain, {hertz, endHertz}});
        }
    }

    // Swing delays the odd steps only. With 0.2 and steps of 0.1 seconds, step 3 starts at 0.32
    // while steps 2 and 4 stay at 0.2 and 0.4.
    double TimeOf(int step) const { return (step + step % 2 * m_Swing) * m_StepSeconds; }

    Score m_Score;
    double m_StepSeconds = 0.1;
    double m_Swing = 0;
    int m_LoopSteps = 0;
    std::map<std::string, std::vector<std::string>> m_Phrases;
    std::vector<std::string>* m_Phrase = nullptr;  ///< The one being written.

    // The voice being written.
    Instrument m_Instrument = nullptr;
    double m_Gain = 1;
    int m_Step = 0;
    std::size_t m_VoiceStart = 0;  ///< Its first note in the score.
    std::size_t m_ChordStart = 0;  ///< The first of the notes that a "-" would hold.
};

}  // namespace

Score Score::Parse(const std::string& text) {
    Parser parser;
    std::istringstream lines(text);
    int number = 0;
    try {
        for (std::string line; std::getline(lines, line);) {
            ++number;
            parser.ReadLine(line);
        }
        return parser.Finish();
    } catch (const std::runtime_error& mistake) {
        // A voice of the wrong length is noticed only when it ends, so the number is then that of
        // the next statement or the last line.
        throw std::runtime_error(fmt::format("line {}: {}", number, mistake.what()));
    }
}

}  // namespace Synthesiser
