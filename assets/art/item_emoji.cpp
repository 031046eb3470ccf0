// SPDX-License-Identifier: MIT
// The emoji of every learning item; the files lie in emoji/ (refreshed by emoji/refresh.sh).
#include "item_emoji.h"

namespace kids::art {

const std::array<ItemEmoji, 26> kLetterEmoji = {{
    {"1f34e"},     // Apple
    {"1f6a4"},     // Boat (a speedboat)
    {"1f404"},     // Cow
    {"1f415"},     // Dog
    {"1f95a", 3},  // Eggs
    {"1f438"},     // Frog
    {"1f3b8"},     // Guitar
    {"1f40e"},     // Horse
    {"1f41e"},     // Insect (ladybird)
    {"1fad6"},     // Jug (teapot, 壶)
    {"1fa81"},     // Kite
    {"1f981"},     // Lion
    {"1f401"},     // Mouse
    {"1f95c", 2},  // Nuts
    {"1f34a"},     // Orange
    {"1f99c"},     // Parrot
    {"1fab6"},     // Quill (feather)
    {"1f407"},     // Rabbit
    {"1f411"},     // Sheep
    {"1f9f8"},     // Teddy bear
    {"2602"},      // Umbrella
    {"1f3bb"},     // Violin
    {"231a"},      // Watch
    {"1f4e6"},     // Box
    {"26f5"},      // Yacht (sailboat)
    {"1f993"},     // Zebra
}};

const std::array<const char*, 10> kNumberEmoji = {
    "1f31e",  // 1 sun
    "1f431",  // 2 cats
    "1f41f",  // 3 fish
    "1f353",  // 4 strawberries
    "2b50",   // 5 stars
    "1f338",  // 6 blossoms
    "1f36d",  // 7 lollipops
    "1f98b",  // 8 butterflies
    "1f34f",  // 9 green apples
    "1f424",  // 10 chicks
};

const std::array<ItemEmoji, 24> kFinalEmoji = {{
    {"1f62e"},  // a   啊 ā: a mouth wide open
    {"1fa9f"},  // o   玻 bō: glass (a window)
    {"1f308"},  // e   色 sè: colour (a rainbow)
    {"1f938"},  // i   体 tǐ: body (a cartwheel)
    {"1f616"},  // u   苦 kǔ: bitter
    {"1facf"},  // ü   驴 lǘ: donkey
    {"1f4d6"},  // ai  开 kāi: open (an open book)
    {"1f381"},  // ei  给 gěi: give (a present)
    {"1f9b5"},  // ui  腿 tuǐ: leg
    {"1f48a"},  // ao  药 yào: medicine
    {"1f436"},  // ou  狗 gǒu: dog
    {"1f402"},  // iu  牛 niú: ox
    {"1f467"},  // ie  姐 jiě: big sister
    {"1f426"},  // üe  雀 què: sparrow
    {"1f9d2"},  // er  儿 ér: child
    {"1f440"},  // an  看 kān: look
    {"1f6aa"},  // en  门 mén: door
    {"1f9d1-200d-1f91d-200d-1f9d1"},  // in 民 mín: people
    {"1f492"},  // un  婚 hūn: wedding
    {"1fa96"},  // ün  军 jūn: army (a helmet)
    {"1f992"},  // ang 长 cháng: long (a giraffe's neck)
    {"1f3ee"},  // eng 灯 dēng: lantern
    {"1f9ca"},  // ing 冰 bīng: ice
    {"1f409"},  // ong 龙 lóng: dragon
}};

const std::array<ItemEmoji, 23> kInitialEmoji = {{
    {"270f"},      // b  笔 bǐ: pencil
    {"1f9d7"},     // p  爬: climb
    {"1f35a"},     // m  米 mǐ: rice
    {"1f32c"},     // f  风 fēng: wind
    {"1f52a"},     // d  刀 dāo: knife
    {"1f36c"},     // t  糖 táng: sweet
    {"1f54a"},     // n  鸟 niǎo: bird (a dove)
    {"1f432"},     // l  龙 lóng: dragon
    {"1f466"},     // g  哥 gē: big brother
    {"1f444"},     // k  口 kǒu: mouth
    {"1f30a"},     // h  海 hǎi: sea
    {"1f9b6"},     // j  脚 jiǎo: foot
    {"1f388"},     // q  轻 qīng: light (a balloon)
    {"1f349"},     // x  西 xī: west (西瓜, watermelon)
    {"1f4a1"},     // zh 智 zhì: wisdom (a bright idea)
    {"1f6cf"},     // ch 床 chuáng: bed
    {"26f0"},      // sh 山 shān: mountain
    {"1f9cd"},     // r  人 rén: person
    {"1f305"},     // z  早 zǎo: morning
    {"1f33f"},     // c  草 cǎo: grass
    {"1f425", 3},  // s  三 sān: three
    {"1f410"},     // y  羊 yáng: goat
    {"1f451"},     // w  王 wáng: king (a crown)
}};

}  // namespace kids::art
