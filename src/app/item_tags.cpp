// SPDX-License-Identifier: MIT
#include "app/item_tags.h"

namespace kids::tags {

// Index i belongs to letter 'A' + i. Example: index 2 is "Cow 奶牛" for C.
const std::array<const char*, 26> kLetters = {
    "Apple 苹果",  "Boat 船",      "Cow 奶牛",     "Dog 狗",       "Eggs 鸡蛋",
    "Frog 青蛙",   "Guitar 吉他",  "Horse 马",     "Insect 昆虫",  "Jug 壶",
    "Kite 风筝",   "Lion 狮子",    "Mouse 老鼠",   "Nuts 坚果",    "Orange 桔子",
    "Parrot 鹦鹉", "Quill 羽毛笔", "Rabbit 兔子",  "Sheep 羊",     "Teddy 玩具熊",
    "Umbrella 雨伞", "Violin 小提琴", "Watch 表",  "Box 盒子",     "Yacht 游艇",
    "Zebra 斑马"};

// Index i holds number i + 1. English words use hyphens, not spaces, so splitting at the single
// space keeps "Twenty-one" whole.
const std::array<const char*, 30> kNumbers = {
    "One 一",          "Two 二",           "Three 三",           "Four 四",
    "Five 五",         "Six 六",           "Seven 七",           "Eight 八",
    "Nine 九",         "Ten 十",           "Eleven 十一",        "Twelve 十二",
    "Thirteen 十三",   "Fourteen 十四",    "Fifteen 十五",       "Sixteen 十六",
    "Seventeen 十七",  "Eighteen 十八",    "Nineteen 十九",      "Twenty 二十",
    "Twenty-one 二十一", "Twenty-two 二十二", "Twenty-three 二十三", "Twenty-four 二十四",
    "Twenty-five 二十五", "Twenty-six 二十六", "Twenty-seven 二十七", "Twenty-eight 二十八",
    "Twenty-nine 二十九", "Thirty 三十"};

// Two examples are spelled as a pinyin primer spells them: 爬 is pá, and the tone of üe sits
// on the e (qüè, the dots kept to show the final's ü).
const std::array<const char*, 24> kFinals = {
    "a1 ā 啊 1",    "o1 bō 玻 1",   "e1 sè 色 4",   "i1 tǐ 体 3",      "u1 kǔ 苦 3",
    "u21 lǘ 驴 2",  "ai1 kāi 开 1", "ei1 gěi 给 3", "ui1 tuǐ 腿 3",    "ao1 yào 药 4",
    "ou1 gǒu 狗 3", "iu1 niú 牛 2", "ie1 jiě 姐 3", "ue1 qüè 雀 4",    "er1 ér 儿 2",
    "an1 kān 看 1", "en1 mén 门 2", "in1 mín 民 2", "un1 hūn 婚 1",    "u2n1 jǖn 军 1",
    "ang1 cháng 长 2", "eng1 dēng 灯 1", "ing1 bīng 冰 1", "ong1 lóng 龙 2"};

// Field order differs from kFinals: the character comes before the syllable. Example: "zh 智 zhì 4"
// has initial zh, character 智, syllable zhì and tone 4.
const std::array<const char*, 23> kInitials = {
    "b 笔 bǐ 3",   "p 爬 pá 2",    "m 米 mǐ 3",     "f 风 fēng 1",  "d 刀 dāo 1",
    "t 糖 táng 2", "n 鸟 niǎo 3",  "l 龙 lóng 2",   "g 哥 gē 1",    "k 口 kǒu 3",
    "h 海 hǎi 3",  "j 脚 jiǎo 3",  "q 轻 qīng 1",   "x 西 xī 1",    "zh 智 zhì 4",
    "ch 床 chuáng 2", "sh 山 shān 1", "r 人 rén 2", "z 早 zǎo 3",    "c 草 cǎo 3",
    "s 三 sān 1",  "y 羊 yáng 2",  "w 王 wáng 2"};

// Each entry is nine digits, three per channel. Example: "000107255" splits into red 0, green 107
// and blue 255. Entry i tags PaletteFlower i.
const std::array<const char*, 35> kPalette = {
    "255000000", "255000000", "000107000", "000156000", "000198000", "000255000",
    "000000107", "000000156", "000000231", "000000255", "107107000", "156156000",
    "198198000", "255255000", "107000107", "156000156", "231000231", "255000255",
    "000107107", "000156156", "000231231", "000156156", "000000000", "107107107",
    "198198198", "255255255", "156231156", "107198107", "156156255", "000198255",
    "000107255", "255156255", "255000198", "255000107", "255156156"};

}  // namespace kids::tags
