// A new player's first screen: a carousel of the three starting heroes, and the nickname.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/notify/LoginNotify.h"
#include "framework/scene/RZDrawLayer.h"
#include "stage/widget/EditBox.h"

class HeroSelectNode;

class HeroSelect : public RZDrawLayer, public stage::EditBoxDelegate, public LoginNotify {
public:
    static HeroSelect* create() { return stage::create<HeroSelect>(); }

    bool init() override;
    int updateNotify(int type, int result, const void* data) override;

    // The front hero's place in the login reply's list.
    int getHeroIndex() const;
    void showHeroDescript();
    void hideHeroDescript();

    // The nickname: HeroSelectName.cpp
    void editBoxEditingDidEnd(stage::EditBox* box) override { m_nickname = box->getText(); }
    void editBoxTextChanged(stage::EditBox* /*box*/, const std::string& text) override { m_nickname = text; }
    // Each malformed byte gives U+FFFD, which is not legal.
    static std::u32string UTF8StrToUnicode(std::string_view text);
    static bool isAsciiLegal(char32_t character);

    // The carousel: HeroSelectCarousel.cpp
    bool onTouchBegan(const stage::Touch& touch);
    void onTouchMoved(const stage::Touch& touch);
    void onTouchEnded(const stage::Touch& touch);
    // Turns the front hero into its place, one step a frame.
    void update(float dt) override;

    float getNoFocusOpacity() const { return m_noFocusOpacity; }
    void setNoFocusOpacity(float factor) { m_noFocusOpacity = factor; }
    float getItemScaleA() const { return m_itemScaleA; }
    void setItemScaleA(float baseScale) { m_itemScaleA = baseScale; }
    float getItemScaleB() const { return m_itemScaleB; }
    void setItemScaleB(float swing) { m_itemScaleB = swing; }

private:
    using Items = std::vector<HeroSelectNode*>;

    void addBackdrop();

    void addNamePanel();
    void offerName(const std::string& name);
    void takeSampleNames();
    bool offerNextSample();
    void randomNameTouchEvent();
    void beganTouchEvent();

    void addCarousel();
    void addTouchArea();
    void placeItem(HeroSelectNode* item, float moveAngle, float rotateAngle) const;
    void turnBy(float degrees);
    void orderByDepth();
    void settle();
    static bool sortOnDepth(const stage::Node* a, const stage::Node* b);
    // Puts the two back items in the order that the heroes have round the carousel.
    void resortVet(Items& items) const;

    float m_noFocusOpacity = 0.4f;
    float m_itemScaleA = 0.75f;
    float m_itemScaleB = 0.75f;

    // From back to front.
    Items m_items;
    HeroSelectNode* m_focusedItem = nullptr;
    stage::Node* m_touchArea = nullptr;
    stage::Node* m_description = nullptr;
    bool m_isSnapping = false;
    // Degrees a frame, with the sign of the direction.
    float m_snapStep = 0;

    stage::EditBox* m_nameBox = nullptr;
    std::string m_nickname;
    std::vector<std::string> m_sampleNames;
    size_t m_nextSample = 0;
};
