#include "framework/image/CutImage.h"

#include "framework/RZEngine.h"
#include "stage/base/Log.h"
#include "stage/scene/Sprite.h"

#include <array>

using namespace stage;

namespace {

struct Strips {
    const char* stem;
    const char* extension;
    int count;
};

// In the order of CutImage::TileSet. Strip 1 is the top one.
constexpr std::array<Strips, CutImage::kScreenCover + 1> kTileSets = {{
    {"ImageCut/shouhuzhixin", "png", 4},
    {"ImageCut/guangzhirouruan", "png", 4},
    {"ImageCut/fengzhipiaoyi", "png", 4},
    {"ImageCut/huozhibaoyan", "png", 4},
    {"ImageCut/dadizhiqiang", "png", 4},
    {"ImageCut/wuminzheng", "png", 4},
    {"ImageCut/tongyongbeijing_1", "jpg", 8},
    {"ImageCut/zhenrongjiemian_beijing", "png", 4},
    {"ImageCut/querengzhenxing_xiaobeijing", "png", 4},
    {"ImageCut/dengrujiemian1_zhubeijing", "jpg", 8},
    {"ImageCut/tongyongmianban_banpin", "png", 4},
    {"ImageCut/jinengxinxin", "png", 4},
    {"ImageCut/zhuangbeixinxi", "png", 6},
    {"ImageCut/yingxiongshuxingkuang", "png", 8},
    {"ImageCut/zhizuotuandui", "png", 6},
    {"ImageCut/tupian", "jpg", 8},
    {"ImageCut/yaoqinghaoyou_ditu", "png", 4},
    {"ImageCut/haoyouxinxi_wanjiaxinxidimian", "png", 6},
    {"ImageCut/lianhuajiemian_kuang", "png", 6},
    {"ImageCut/zhuanpan", "png", 4},
    {"ImageCut/shengjijiemian_kuang", "png", 6},
    {"ImageCut/tongyongkuang3", "png", 6},
    {"ImageCut/quanpinzhezhaoceng", "png", 8},
}};

}  // namespace

bool CutImage::init(unsigned index) {
    if (!Layer::init() || index >= kTileSets.size()) return false;

    const Strips& strips = kTileSets[index];
    Size size;
    for (int number = strips.count; number > 0; --number) {
        Sprite* strip = engine::RZEngine::getSprite(stage::format("%s_%02d.%s", strips.stem, number, strips.extension));
        if (!strip) continue;

        const Size stripSize = strip->getContentSize();
        strip->setPosition(stripSize.width / 2, size.height + stripSize.height / 2);
        addChild(strip);
        size = {stripSize.width, size.height + stripSize.height};
    }

    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(kAnchorMiddle);
    setContentSize(size);
    return true;
}
