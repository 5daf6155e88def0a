/*
 * Defines the scroll pictures, scroll names and level names, each indexed by level from 0, so all
 * three must keep the same order.
 */
#include "config/skill/SkillResCfg.h"

const std::array<std::string, kSkillLevelCount> SkillResCfg::sm_scrollImage{
    "skill/xuanzhou1.png", "skill/xuanzhou2.png", "skill/xuanzhou3.png", "skill/xuanzhou4.png", "skill/xuanzhou5.png"};

const std::array<std::string, kSkillLevelCount> SkillResCfg::sm_scrollName{
    "初级技能卷轴", "中级技能卷轴", "高级技能卷轴", "超级技能卷轴", "终级技能卷轴"};

const std::array<std::string, kSkillLevelCount> SkillResCfg::sm_skillLevelName{"初级", "中级", "高级", "超级", "终极"};
