// One of the pictures that a widget is made of. It is always there, and shows nothing until a file is loaded.
#pragma once

#include <string>

#include "stage/scene/NineSlice.h"

namespace stage {

class WidgetPicture : public NineSlice {
public:
    // A new, empty part of `owner`, behind the owner's children.
    static WidgetPicture* addTo(Node& owner);

    // An empty name, or a missing file, leaves the picture empty.
    void load(const std::string& file);
    bool isLoaded() const { return getTexture() != nullptr; }
    Size getNaturalSize() const { return isLoaded() ? getTextureRect().size : Size(); }

    // Centres the picture in its owner, stretched over it in nine slices or at its own size.
    void fitOwner(bool stretched);
};

}  // namespace stage
