/*
 * Builds a tab bar from two label images, listed in the order of Tab.
 */
#include "ui/hero/alchemy/HeroRefiBagsButtonBar.h"

#include "ui/hero/collection/CollectionParts.h"

bool HeroRefiBagsButtonBar::init() {
    return TabBar::init({"UIButtonLabel/anniuwenzi_xuanzeyingxiong.png", "UIButtonLabel/anniuwenzi_xuanzesuipian.png"},
                        {.strip = collection::kTabStrip});
}
