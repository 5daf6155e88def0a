// A widget that shows a picture and takes its size.
#pragma once

#include <string>

#include "stage/widget/Widget.h"

namespace stage {

class WidgetPicture;

class ImageView : public Widget {
public:
    // Never null; without its picture the view is empty.
    static ImageView* create(const std::string& file = {});
    ImageView();

    void loadTexture(const std::string& file);
    void setContentSize(const Size& size) override;

private:
    WidgetPicture* m_picture;
};

}  // namespace stage
