/*
 * Gives out one fixed picture path, built on the first call.
 */
#include "config/equip/SancRes.h"

const std::string& SancRes::getImage() {
    static const std::string kImage = "sanctity/sanctityImage.png";
    return kImage;
}
