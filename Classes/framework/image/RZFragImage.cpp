#include "framework/image/RZFragImage.h"

#include "framework/image/RZImageManager.h"
#include "stage/base/Log.h"
#include "stage/scene/Sprite.h"

using namespace stage;

namespace engine {

RZFragImage* RZFragImage::create(const std::string& name, int rows, int columns) {
    return stage::create<RZFragImage>(name, rows, columns);
}

bool RZFragImage::init(const std::string& name, int rows, int columns) {
    if (!Node::init()) return false;
    m_fragName = name;
    m_rows = rows;
    m_columns = columns;

    Size cell;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const std::string file = stage::format("%s_%02d.png", name.c_str(), columns * row + column + 1);
            Sprite* tile = RZImageManager::getManager()->getSprite(file, false, true);
            if (!tile) return false;

            const Size size = tile->getContentSize();
            if (row == 0 && column == 0) {
                cell = size;
                setContentSize({cell.width * columns, cell.height * rows});
            }
            tile->setPosition(cell.width * column + size.width / 2, cell.height * (rows - row) - size.height / 2);
            addChild(tile);
        }
    }
    return true;
}

}  // namespace engine
