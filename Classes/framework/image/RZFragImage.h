// One picture put together from a grid of tiles: name_01.png, name_02.png and so on, row by row from the top left.
#pragma once

#include "stage/scene/Node.h"

namespace engine {

class RZFragImage : public stage::Node {
public:
    // Null when a tile is missing.
    static RZFragImage* create(const std::string& name, int rows, int columns);
    RZFragImage() { setAnchorPoint(stage::kAnchorMiddle); }

    bool init() override { return init("", 0, 0); }
    bool init(const std::string& name, int rows, int columns);

    std::string getFragName() const { return m_fragName; }
    int getRow() const { return m_rows; }
    int getCol() const { return m_columns; }

private:
    std::string m_fragName;
    int m_rows = 0;
    int m_columns = 0;
};

}  // namespace engine
