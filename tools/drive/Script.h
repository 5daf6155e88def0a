#pragma once

// A playthrough as text: one step a line. docs/testing.md gives the grammar.

#include <cstdint>
#include <string>
#include <vector>

namespace drive {

struct Word {
    std::string text;
    bool quoted = false;
};

struct Step {
    std::string place;  // file:line
    std::string line;
    std::vector<Word> words;

    const std::string& verb() const { return words.front().text; }
};

Step parseStep(const std::string& place, const std::string& line);
// The steps of a file, with those of the files it includes.
std::vector<Step> readScript(const std::string& path);

// Walks over the words of a step after its verb.
class Arguments {
public:
    explicit Arguments(const Step& step) : m_words(step.words) {}

    bool atEnd() const { return m_next == m_words.size(); }
    // These three fail when the words have run out.
    const Word& peek() const;
    const Word& take();
    float takeNumber();
    // One that a float may not hold exactly, such as a seed.
    uint64_t takeWhole();
    bool nextIsNumber() const;
    // Takes the next word only if it is this keyword.
    bool accept(const std::string& keyword);
    std::string takeRest();

private:
    const std::vector<Word>& m_words;
    size_t m_next = 1;
};

}  // namespace drive
