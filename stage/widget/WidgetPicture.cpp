/*
 * Adds a picture to a node as a part behind its children, and lays it out there.
 */
#include "stage/widget/WidgetPicture.h"

#include "stage/render/Texture.h"

namespace stage {
namespace {

constexpr int kPictureZOrder = -1;

}  // namespace

WidgetPicture* WidgetPicture::addTo(Node& owner) {
    const RefPtr<WidgetPicture> picture = makeRef<WidgetPicture>();
    picture->setSliced(false);
    owner.addPart(picture, kPictureZOrder);
    return picture;
}

void WidgetPicture::load(const std::string& file) {
    setTexture(Texture::load(file));
}

// Needs a parent. The sizes are read once, so call it again after the owner's size or the texture
// changes.
void WidgetPicture::fitOwner(bool stretched) {
    const Size ownerSize = getParent()->getContentSize();
    setSliced(stretched);
    setContentSize(stretched ? ownerSize : getNaturalSize());
    setPosition(ownerSize.center());
}

}  // namespace stage
