// The four ways in which bytes from outside reach the game, each as a function of one input. The fuzzers and the replay
// of their corpus both go through here.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "stage/base/Log.h"
#include "tests/support/TempFolders.h"

namespace fuzz {

// The application without a scene, silent and in folders of its own. A fault ends the process.
class Target {
public:
    Target();
    virtual ~Target();

    virtual void feed(std::string_view input) = 0;

protected:
    TempFolders m_folders;

private:
    stage::LogSink m_previousSink;
};

// By name, which is also that of the target's folder in the corpus.
const std::map<std::string, std::unique_ptr<Target> (*)()>& targets();

}  // namespace fuzz
