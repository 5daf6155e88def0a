/*
 * Turns the text of a playthrough into steps and hands out their words. readScript goes through a
 * file line by line, parseStep splits each line, and the steps of an included file take the place
 * of the line that names it. Arguments then walks a step's words after the verb, and throws
 * Failure when they run out or are of the wrong kind.
 */
#include "tools/drive/Script.h"

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "tools/drive/Failure.h"

namespace drive {

namespace {

std::vector<Word> split(const std::string& line) {
    std::vector<Word> words;
    std::istringstream in(line);
    // A # starts a comment only where a word would begin, so a#b stays one word and a # inside
    // quotes is text.
    while (in >> std::ws && !in.eof() && in.peek() != '#') {
        Word word{.quoted = in.peek() == '"'};
        in >> std::quoted(word.text);
        words.push_back(word);
    }
    return words;
}

}  // namespace

Step parseStep(const std::string& place, const std::string& line) {
    return {place, line, split(line)};
}

std::vector<Step> readScript(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw Failure("cannot read " + path);

    std::vector<Step> steps;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        const Step step = parseStep(path + ":" + std::to_string(number), line);
        // Blank lines and comments leave no step, so verb() has a first word to return.
        if (step.words.empty()) continue;
        if (step.verb() == "include") {
            // A relative path is taken from the including file's folder, not from the working
            // directory.
            const auto included = readScript(std::filesystem::path(path).parent_path() / Arguments(step).take().text);
            steps.insert(steps.end(), included.begin(), included.end());
        } else {
            steps.push_back(step);
        }
    }
    return steps;
}

const Word& Arguments::peek() const {
    if (atEnd()) throw Failure("the step ends too early");
    return m_words[m_next];
}

const Word& Arguments::take() {
    const Word& word = peek();
    ++m_next;
    return word;
}

bool Arguments::nextIsNumber() const {
    // A quoted "5" is a text to look for, not a number.
    if (atEnd() || peek().quoted) return false;
    char* end = nullptr;
    std::strtod(peek().text.c_str(), &end);
    return *end == '\0';
}

float Arguments::takeNumber() {
    if (!nextIsNumber()) throw Failure("a number is missing");
    return std::stof(take().text);
}

uint64_t Arguments::takeWhole() {
    const std::string text = atEnd() || peek().quoted ? "" : peek().text;
    char* end = nullptr;
    errno = 0;
    const uint64_t whole = std::strtoull(text.c_str(), &end, 10);
    // strtoull alone would take -1 and wrap it to a huge number, so the first character must be a
    // digit.
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front())) || *end != '\0' || errno == ERANGE) {
        throw Failure("a whole number is missing");
    }
    take();
    return whole;
}

bool Arguments::accept(const std::string& keyword) {
    if (atEnd() || peek().quoted || peek().text != keyword) return false;
    ++m_next;
    return true;
}

std::string Arguments::takeRest() {
    std::string rest;
    while (!atEnd()) rest += (rest.empty() ? "" : " ") + take().text;
    return rest;
}

}  // namespace drive
