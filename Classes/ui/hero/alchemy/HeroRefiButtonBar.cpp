/*
 * Builds a tab bar whose two label images follow the order of Tab.
 */
#include "ui/hero/alchemy/HeroRefiButtonBar.h"

#include "ui/hero/collection/CollectionParts.h"

bool HeroRefiButtonBar::init() {
    return TabBar::init({"UIButtonLabel/anniuwenzi_lianhua.png", "UIButtonLabel/anniuwenzi_fenjie.png"},
                        {.strip = collection::kTabStrip});
}
