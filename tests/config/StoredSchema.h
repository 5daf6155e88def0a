// The schema as the databases on players' devices have it, in the order of creation. It must never change.
#pragma once

// An entry is the table name followed by its column list in brackets. Adjacent string literals are
// joined, so the comma after a closing bracket is what ends an entry; leaving it out would merge
// two tables into one string without an error. Spelling, letter case and type words are part of
// the stored text, so tidying a column name would describe a different table. That includes the
// suffix in names such as HeroRes_v2. ResCfg is the one table with no ID column. The array takes
// its length from the list, and inline gives the including sources one shared definition.
inline constexpr const char* kStoredSchema[] = {
    "ResCfg(resVersion int)",
    "HeroRes_v2(ID iteger PRIMARY KEY, Name text, Description text, Quality1 text, Quality2 text, Quality3 text, "
    "Quality4 text, skill1 integer, skill2 integer, skill3 integer, skill4 integer, hp integer, attack integer, crit "
    "integer, tenacity integer, hit integer, miss integer, blueFragment integer, purpleFragment integer, sancResId "
    "integer, evolveWhiteResId integer, evolveGreenResId integer, evolveBlueResId integer, evolvePurpleResId integer,"
    " heroRelation1Id int, heroRelation2Id int, heroRelation3Id int, heroRelation4Id int, card1Image text, card2Image"
    " text, card3Image text, card4Image text, expParam int, coinParam int, normalSkillId int, fightPower int, "
    "hurtType int, heroType int, heroEvolveType int)",
    "EquRes(ID integer PRIMARY KEY, Name text, Description text, Type integer, Quality integer, ImageName text, "
    "expParam int, fightPower int, baseProValue int, equRace int, synthCount int, seqNum int)",
    "SkillRes(ID integer PRIMARY KEY, Name text, ImageName text, Des1 text, Des2 text, Des3 text, Des4 text, Des5 "
    "text, sync int, coolRound1 int, coolRound2 int, coolRound3 int, coolRound4 int, coolRound5 int, probability1 "
    "int, probability2 int, probability3 int, probability4 int, probability5 int, skillEffect text, skillEffectIndex "
    "text)",
    "OfficalDes(ID integer PRIMARY KEY, Lv integer, Des text)",
    "HeroRelation(ID integer PRIMARY KEY, Name text, hero1ResId integer, hero2ResId integer, Type integer, Effect "
    "integer)",
    "HeroResCfg(ID integer PRIMARY KEY, universalFragId integer, whiteQualityName text, greenQualityName text, "
    "blueQualityName text, purpleQualityName text, whiteMaxExceedLv integer, greenMaxExceedLv integer, "
    "blueMaxExceedLv integer, purpleMaxExceedLv integer, hp int, attack int, crits int, tenmacity int, hit int, "
    "avoidHit int, hurt int, avoidHurt int, treat int, beTreated int, resistPhy int, resistMagic int, resistDistance "
    "int, writeLead int, greenLead int, blueLead int, blueLead1 int, blueLead2 int, blueLead3 int, purpleLead int, "
    "purpleLead1 int, purpleLead2 int, purpleLead3 int, purpleLead4 int, purpleLead5 int, whiteQualityData int, "
    "greenQualityData int, blueQualityData int, blueQualityData1 int, blueQualityData2 int, blueQualityData3 int, "
    "purpleQualityData int, purpleQualityData1 int, purpleQualityData2 int, purpleQualityData3 int, "
    "purpleQualityData4 int, purpleQualityData5 int, masterProParam int, slaveProParam1 int, slaveProParam2 int, "
    "slaveProParam3 int, slaveProParam4 int, slaveProParam5 int, slaveProParam6 int, slaveProParam7 int, "
    "slaveProParam8 int, slaveProParam9 int, slaveProParam10 int, slaveProParam11 int, slaveProParam12 int, "
    "lvExpParam1 int, lvExpParam2 int, lvExpParam3 int, baseUpgradeValue int, upgradeParam int, whiteHeroCostParam "
    "int, greenHeroCostParam int, blueHeroCostParam int, purpleHeroCostParam int, baseExpAward int, expAwardParam "
    "int, heroExpParam1 int, heroExpParam2 int, heroExpParam3 int, heroExpParam4 int, heroExpParam5 int, "
    "heroExpParam6 int, heroExpParam7 int, heroExpParam8 int, heroExpParam9 int, heroExpParam10 int, heroExpParam11 "
    "int, heroExpParam12 int, baseSoulAward int, soulAwardParam int, heroSoulParam1 int, heroSoulParam2 int, "
    "heroSoulParam3 int, heroSoulParam4 int, heroSoulParam5 int, heroSoulParam6 int, heroSoulParam7 int, "
    "heroSoulParam8 int, heroSoulParam9 int, heroSoulParam10 int, heroSoulParam11 int, heroSoulParam12 int, "
    "baseCoinAward int, coinAwardParam int, heroCoinParam1 int, heroCoinParam2 int, heroCoinParam3 int, "
    "heroCoinParam4 int, heroCoinParam5 int, heroCoinParam6 int, heroCoinParam7 int, heroCoinParam8 int, "
    "heroCoinParam9 int, heroCoinParam10 int, heroCoinParam11 int, heroCoinParam12 int, fragDecompParam int, "
    "heroFragParam1 int, heroFragParam2 int, heroFragParam3 int, heroFragParam4 int, heroFragParam5 int, "
    "heroFragParam6 int, heroFragParam7 int, heroFragParam8 int, heroFragParam9 int, heroFragParam10 int, "
    "heroFragParam11 int, heroFragParam12 int, hurtAddition text)",
    "HeroEvolveCfg(ID integer PRIMARY KEY, quality integer, exceedLv integer, type integer, count integer, coin "
    "integer, soul integer, beginLv integer, maxLv integer)",
    "SancRes(ID integer PRIMARY KEY, name text, description text, skillResId integer, proType1 integer, proType2 "
    "integer, baseEffect1 integer, baseEffect2 integer, sancImage text, triggerCondition int, additionPro1 int, "
    "additionPro2 int, additionPro3 int, additionPro4 int, additionValue1 int, additionValue2 int, additionValue3 "
    "int, additionValue4 int)",
    "EquResCfg(ID integer PRIMARY KEY, whiteQualityName text, greenQualityName text, blueQualityName text, "
    "purpleQualityName text, clothesName text, ringName text, necklaceName text, beltName text, whiteMinLv integer, "
    "greenMinLv integer, blueMinLv integer, purpleMinLv integer, clothesBasePro integer, ringBasePro integer, "
    "necklaceBasePro integer, beltBasePro integer, strongMinLv integer, aptitudeLv1 text, aptitudeLv2 text, "
    "aptitudeLv3 text, aptitudeLv4 text, aptitudeLv5 text, baptizeMinLv integer, baptizeStoneNum integer, dataWhite "
    "int, dataGreen int, dataBlue int, dataPurple int, whiteNeedLv int, greenNeedLv int, blueNeedLv int, purpleNeedLv"
    " int, aptitudeLv1BaseData int, aptitudeLv2BaseData int, aptitudeLv3BaseData int, aptitudeLv4BaseData int, "
    "aptitudeLv5BaseData int, floatArea int, upgradeParam int, baseAwardExp int, expParam1 int, expParam2 int, "
    "expParam3 int, whiteExpParam int, greenExpParam int, blueExpParam int, purpleExpParam int, coinGrowParam int, "
    "baseCoin int, whiteCoinParam int, greenCoinParam int, blueCoinParam int, purpleCoinParam int, lvConsumeParam "
    "int, baseConsume int, whiteConsumeParam int, greenConsumeParam int, blueConsumeParam int, purpleConsumeParam "
    "int)",
    "SancResCfg(ID integer PRIMARY KEY, evolveStoneLv1 int, evolveStoneLv2 int, evolveStoneLv3 int, evolveStoneLv4 "
    "int, evolveCoinLv1 int, evolveCoinLv2 int, evolveCoinLv3 int, evolveCoinLv4 int, maxLv1 int, maxLv2 int, maxLv3 "
    "int, maxLv4 int, nameLv1 text, nameLv2 text, nameLv3 text, nameLv4 text, equipData int, parasiteData int, "
    "crystalData int, perfectData int, upgradeParam int, coinConsumeParam1 int, coinConsumeParam2 int, "
    "coinConsumeParam3 int)",
    "SkillResCfg(ID integer PRIMARY KEY, scrollLv1 int, scrollLv2 int, scrollLv3 int, scrollLv4 int, scrollLv5 int, "
    "coinLv1 int, coinLv2 int, coinLv3 int, coinLv4 int, coinLv5 int, scrollSynthLv1 int, scrollSynthLv2 int, "
    "scrollSynthLv3 int, scrollSynthLv4 int)",
    "PlayerResCfg(ID integer PRIMARY KEY, evolveNeedLv int, decompNeedLv int, refinNeedLv int, equRefinNeedLv int, "
    "equStrongNeedLv int, slaveHero1Lv int, slaveHero2Lv int, slaveHero3Lv int, baseUpgradeExp int, upgradeExpParam1 "
    "int, upgradeExpParam2 int, baseLead int, leadParam int, baseHeroBag int, heroBagParam int, baseEquBag int, "
    "equBagParam int, baseFriendNumber int, friendNumberParam int, baseStrength int, baseStrengthAward int, "
    "strengthAwardParam int)",
    "SectionRes(ID integer PRIMARY KEY, name text, needStrength int, troopId text, sceneId int, coin int, exp int, "
    "bossResId int)",
    "StoryRes(ID integer PRIMARY KEY, name text, description text, sectionResId text)",
    "StoryResCfg_v2(ID integer PRIMARY KEY, normalStoryResId text, expertStoryResId text, friendPoint int, "
    "strangerPoint int, expertStoryMaxNumber int, activityStoryMaxNumber int, activityStoryId text, freeSweepNum int,"
    " sweepDiamondNum int, vipAddSweepNum text, guideStoryId int, guideHeroTroopId int, guideAniSectionId int, "
    "guideDropSectionId int, guideDropEquSectionId int)",
    "LineupRes(ID integer PRIMARY KEY, name text, description text, refrainList text, effectList text, pointList "
    "text, upgradeConsumeBook text, upgradeConsumeCoin text, learnConsumeBook int, learnConsumeCoin int)",
    "LineupResCfg(ID integer PRIMARY KEY, normalLineupResId int, defineLineupResId int, lineupResId5_1 int, "
    "lineupResId5_2 int, lineupResId5_3 int, lineupResId5_4 int, lineupResId5_5 int)",
    "SkillEffectRes(ID integer PRIMARY KEY, fightType int, isOverlay int, animationId int, soundId int, "
    "skillAttackType int, skillTarget int, skillValue1 int, skillValue2 int, skillValue3 int, skillValue4 int, "
    "skillValue5 int, attackAction int, victimAction int, attakcType int, skillRace int, skillPerform int, "
    "keepEffectResId text)",
    "TroopRes(ID integer PRIMARY KEY, lineupResId int, monsterList text, bossFlag int)",
    "MonsterRes(ID integer PRIMARY KEY, heroId int, level int, quality int, dropItemList text, perItemAmountList "
    "text, perItemWeightList text, addProperty text)",
    "DropHeroRes(ID integer PRIMARY KEY, heroId int, level int, quality int)",
    "DropFragRes(ID integer PRIMARY KEY, heroId int, quality int)",
    "DropEquRes(ID integer PRIMARY KEY, equResId int, level int)",
    "DropConsumeRes(ID integer PRIMARY KEY, consumeId int, consumeAmount int)",
    "ConsumeRes(ID integer PRIMARY KEY, name text, imageName text, consumeType int, isPack int, isBeUsed int, seqNum "
    "int, description text)",
    "ResIdCfg(ID integer PRIMARY KEY, resType int, begin int, count int)",
    "SceneRes(ID integer PRIMARY KEY, horizontalCount int, verticalCount int, imageName text)",
    "AnimationRes(ID integer PRIMARY KEY, hitMode int, playSubAni text, playPlayTime text, playDelayTime text, "
    "flySubAni text, flyDelayTime text, flyPlayTime int, flyDelayFrame int, hitSubAni text, hitPlayTime text, "
    "hitDelayTime text, hitPlayCondition int, hitDelayFrame int)",
    "SubAnimationRes(ID integer PRIMARY KEY, name text, imageName text, frameWidth int, frameHeight int, frameRotate "
    "int, removeCondition int, showArea int, moveMode int, beginPoint int, beginAnchorPoint int, aniBeginAnchorPoint "
    "int, endPoint int, endAnchorPoint int, aniEndAnchorPoint int, endStaticFrame int, isSimpleTarget int, scale int,"
    " parentNode int, playMode int)",
    "KeepEffectRes(ID integer PRIMARY KEY, fightType int, calcTimes int, reserveType int, skillType int, "
    "effectOverlay int, skillPerform int, level1_roundCount int, level2_roundCount int, level3_roundCount int, "
    "level4_roundCount int, level5_roundCount int, level1_keepValue int, level2_keepValue int, level3_keepValue int, "
    "level4_keepValue int, level5_keepValue int, subAnimationId int, playCondition int, delayFrame int, atkType int)",
    "GifBagRes(ID integer PRIMARY KEY, name text, image text, seqNum int, description text)",
    "DropListRes(ID integer PRIMARY KEY, dropItemList text, perItemWeightList text)",
    "MallRes(ID integer PRIMARY KEY, itemId int, description text, originalPrice int, currentPrice int, totalSupply "
    "text, goodsType int, seqNuminMall int, isChoiceQTY int, supplyCycle int)",
    "PresentRes(ID integer PRIMARY KEY, name text, image text, dropItemCount int, dropItemID text, seqNum int, "
    "description text)",
    "PlayerLevelRes(ID integer PRIMARY KEY, level int, exp int, leadership int, heroBag int, itemBag int, friendNum "
    "int, strengthAward int)",
    "MissionRes(ID integer PRIMARY KEY, name text, description text, targetType int, missionParam int, missionType "
    "int, dropItemId text, seqNum int, assortType int, progress int, isDelete int)",
    "DropEquFragRes(ID integer PRIMARY KEY, equId int, quality int, count int)",
    "MissionResCfg(ID integer PRIMARY KEY, accessType text, jumpType text)",
    "AttachmentRes(ID integer PRIMARY KEY, dropItemId text, description text)",
    "SignRes(ID integer PRIMARY KEY, month int, day int, dayDropItemId text, dropItemId1 text, dropItemId2 text, "
    "dropItemId3 text, dropItemId4 text, dropItemId5 text)",
    "OpenPresentRes(ID integer PRIMARY KEY, day int, dropItemId text)",
    "RotaryTableRes(ID integer PRIMARY KEY, image text, itemType int)",
    "RechargeRes_V2(ID integer PRIMARY KEY, name text, iconName text, description text, price int, diamondNum int, "
    "type int)",
    "FriendAwardRes(ID integer PRIMARY KEY, name text, description text, progress int, targetType int, targetParam "
    "int, dropItemId text)",
    "VIPRes_V2(ID integer PRIMARY KEY, level int, rechargeNum int, description text, sendStrengthCount int, "
    "recStrengthCount int, skipRound int)",
    "UnlockRes(ID integer PRIMARY KEY, functionType int, orTargetCount int, paramVet text, description text)",
    "SoundRes(ID integer PRIMARY KEY, fileName text, musicType int, isRound int)",
    "NoticeResCfg(ID integer PRIMARY KEY, stayTime int, speed int, systemBetween int, actionBetween int, "
    "actionKeepTime int)",
};
