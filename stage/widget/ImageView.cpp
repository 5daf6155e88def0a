/*
 * Loads one picture and takes on its natural size.
 */
#include "stage/widget/ImageView.h"

#include "stage/widget/WidgetPicture.h"

namespace stage {

ImageView* ImageView::create(const std::string& file) {
    ImageView* view = stage::create<ImageView>();
    view->loadTexture(file);
    return view;
}

ImageView::ImageView() : m_picture(WidgetPicture::addTo(*this)) {}

void ImageView::loadTexture(const std::string& file) {
    m_picture->load(file);
    // Goes through the override below, so the new picture is also fitted, without nine-slice
    // stretching.
    setContentSize(m_picture->getNaturalSize());
}

void ImageView::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    m_picture->fitOwner(false);
}

}  // namespace stage
