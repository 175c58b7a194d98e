// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

// Written by art/draw_coins.py, with coins.svg: change the numbers there.
#include "art/coins.h"

namespace karvell {
namespace {

// clang-format off
constexpr DrawingPoint points1[] = {{10.5f, 257.7f}, {10.5f, 263.7f}, {17.0f, 260.7f}, {17.0f, 266.7f}, {23.5f, 262.8f}, {23.5f, 268.8f}, {30.0f, 264.2f}, {30.0f, 270.2f}, {36.5f, 265.3f}, {36.5f, 271.3f}, {43.0f, 266.0f}, {43.0f, 272.0f}, {49.5f, 266.4f}, {49.5f, 272.4f}, {56.0f, 266.5f}, {56.0f, 272.5f}, {62.5f, 266.4f}, {62.5f, 272.4f}, {69.0f, 266.0f}, {69.0f, 272.0f}, {75.5f, 265.3f}, {75.5f, 271.3f}, {82.0f, 264.2f}, {82.0f, 270.2f}, {88.5f, 262.8f}, {88.5f, 268.8f}, {95.0f, 260.7f}, {95.0f, 266.7f}, {101.5f, 257.7f}, {101.5f, 263.7f}};
constexpr DrawingPoint points4[] = {{57.2f, 241.7f}, {62.4f, 246.5f}, {78.0f, 246.6f}, {65.6f, 249.7f}, {70.0f, 254.6f}, {57.2f, 251.7f}, {44.4f, 254.6f}, {48.8f, 249.7f}, {36.4f, 246.6f}, {52.0f, 246.5f}};
constexpr DrawingPoint points5[] = {{55.2f, 240.3f}, {60.4f, 245.1f}, {76.0f, 245.2f}, {63.6f, 248.3f}, {68.0f, 253.2f}, {55.2f, 250.3f}, {42.4f, 253.2f}, {46.8f, 248.3f}, {34.4f, 245.2f}, {50.0f, 245.1f}};
constexpr DrawingPoint points6[] = {{56.0f, 240.9f}, {61.2f, 245.7f}, {76.8f, 245.8f}, {64.4f, 248.9f}, {68.8f, 253.8f}, {56.0f, 250.9f}, {43.2f, 253.8f}, {47.6f, 248.9f}, {35.2f, 245.8f}, {50.8f, 245.7f}};
constexpr DrawingPoint points8[] = {{94.5f, 271.7f}, {94.5f, 277.7f}, {101.0f, 274.7f}, {101.0f, 280.7f}, {107.5f, 276.8f}, {107.5f, 282.8f}, {114.0f, 278.2f}, {114.0f, 284.2f}, {120.5f, 279.3f}, {120.5f, 285.3f}, {127.0f, 280.0f}, {127.0f, 286.0f}, {133.5f, 280.4f}, {133.5f, 286.4f}, {140.0f, 280.5f}, {140.0f, 286.5f}, {146.5f, 280.4f}, {146.5f, 286.4f}, {153.0f, 280.0f}, {153.0f, 286.0f}, {159.5f, 279.3f}, {159.5f, 285.3f}, {166.0f, 278.2f}, {166.0f, 284.2f}, {172.5f, 276.8f}, {172.5f, 282.8f}, {179.0f, 274.7f}, {179.0f, 280.7f}, {185.5f, 271.7f}, {185.5f, 277.7f}};
constexpr DrawingPoint points11[] = {{141.2f, 255.7f}, {146.4f, 260.5f}, {162.0f, 260.6f}, {149.6f, 263.7f}, {154.0f, 268.6f}, {141.2f, 265.7f}, {128.4f, 268.6f}, {132.8f, 263.7f}, {120.4f, 260.6f}, {136.0f, 260.5f}};
constexpr DrawingPoint points12[] = {{139.2f, 254.3f}, {144.4f, 259.1f}, {160.0f, 259.2f}, {147.6f, 262.3f}, {152.0f, 267.2f}, {139.2f, 264.3f}, {126.4f, 267.2f}, {130.8f, 262.3f}, {118.4f, 259.2f}, {134.0f, 259.1f}};
constexpr DrawingPoint points13[] = {{140.0f, 254.9f}, {145.2f, 259.7f}, {160.8f, 259.8f}, {148.4f, 262.9f}, {152.8f, 267.8f}, {140.0f, 264.9f}, {127.2f, 267.8f}, {131.6f, 262.9f}, {119.2f, 259.8f}, {134.8f, 259.7f}};
constexpr DrawingPoint points15[] = {{221.2f, 268.7f}, {221.2f, 277.7f}, {228.5f, 272.1f}, {228.5f, 281.1f}, {235.8f, 274.3f}, {235.8f, 283.3f}, {243.0f, 276.0f}, {243.0f, 285.0f}, {250.2f, 277.1f}, {250.2f, 286.1f}, {257.5f, 277.9f}, {257.5f, 286.9f}, {264.8f, 278.4f}, {264.8f, 287.4f}, {272.0f, 278.5f}, {272.0f, 287.5f}, {279.2f, 278.4f}, {279.2f, 287.4f}, {286.5f, 277.9f}, {286.5f, 286.9f}, {293.8f, 277.1f}, {293.8f, 286.1f}, {301.0f, 276.0f}, {301.0f, 285.0f}, {308.2f, 274.3f}, {308.2f, 283.3f}, {315.5f, 272.1f}, {315.5f, 281.1f}, {322.8f, 268.7f}, {322.8f, 277.7f}};
constexpr DrawingPoint points18[] = {{273.2f, 250.8f}, {279.0f, 256.2f}, {296.4f, 256.3f}, {282.6f, 259.8f}, {287.5f, 265.3f}, {273.2f, 262.0f}, {258.9f, 265.3f}, {263.8f, 259.8f}, {250.0f, 256.3f}, {267.4f, 256.2f}};
constexpr DrawingPoint points19[] = {{271.2f, 249.4f}, {277.0f, 254.8f}, {294.4f, 254.9f}, {280.6f, 258.4f}, {285.5f, 263.9f}, {271.2f, 260.6f}, {256.9f, 263.9f}, {261.8f, 258.4f}, {248.0f, 254.9f}, {265.4f, 254.8f}};
constexpr DrawingPoint points20[] = {{272.0f, 250.0f}, {277.8f, 255.4f}, {295.2f, 255.5f}, {281.4f, 259.0f}, {286.3f, 264.5f}, {272.0f, 261.2f}, {257.7f, 264.5f}, {262.6f, 259.0f}, {248.8f, 255.5f}, {266.2f, 255.4f}};
constexpr DrawingPoint points22[] = {{225.2f, 247.7f}, {225.2f, 256.7f}, {232.5f, 251.1f}, {232.5f, 260.1f}, {239.8f, 253.3f}, {239.8f, 262.3f}, {247.0f, 255.0f}, {247.0f, 264.0f}, {254.2f, 256.1f}, {254.2f, 265.1f}, {261.5f, 256.9f}, {261.5f, 265.9f}, {268.8f, 257.4f}, {268.8f, 266.4f}, {276.0f, 257.5f}, {276.0f, 266.5f}, {283.2f, 257.4f}, {283.2f, 266.4f}, {290.5f, 256.9f}, {290.5f, 265.9f}, {297.8f, 256.1f}, {297.8f, 265.1f}, {305.0f, 255.0f}, {305.0f, 264.0f}, {312.2f, 253.3f}, {312.2f, 262.3f}, {319.5f, 251.1f}, {319.5f, 260.1f}, {326.8f, 247.7f}, {326.8f, 256.7f}};
constexpr DrawingPoint points25[] = {{277.2f, 229.8f}, {283.0f, 235.2f}, {300.4f, 235.3f}, {286.6f, 238.8f}, {291.5f, 244.3f}, {277.2f, 241.0f}, {262.9f, 244.3f}, {267.8f, 238.8f}, {254.0f, 235.3f}, {271.4f, 235.2f}};
constexpr DrawingPoint points26[] = {{275.2f, 228.4f}, {281.0f, 233.8f}, {298.4f, 233.9f}, {284.6f, 237.4f}, {289.5f, 242.9f}, {275.2f, 239.6f}, {260.9f, 242.9f}, {265.8f, 237.4f}, {252.0f, 233.9f}, {269.4f, 233.8f}};
constexpr DrawingPoint points27[] = {{276.0f, 229.0f}, {281.8f, 234.4f}, {299.2f, 234.5f}, {285.4f, 238.0f}, {290.3f, 243.5f}, {276.0f, 240.2f}, {261.7f, 243.5f}, {266.6f, 238.0f}, {252.8f, 234.5f}, {270.2f, 234.4f}};
constexpr DrawingPoint points29[] = {{229.2f, 226.7f}, {229.2f, 235.7f}, {236.5f, 230.1f}, {236.5f, 239.1f}, {243.8f, 232.3f}, {243.8f, 241.3f}, {251.0f, 234.0f}, {251.0f, 243.0f}, {258.2f, 235.1f}, {258.2f, 244.1f}, {265.5f, 235.9f}, {265.5f, 244.9f}, {272.8f, 236.4f}, {272.8f, 245.4f}, {280.0f, 236.5f}, {280.0f, 245.5f}, {287.2f, 236.4f}, {287.2f, 245.4f}, {294.5f, 235.9f}, {294.5f, 244.9f}, {301.8f, 235.1f}, {301.8f, 244.1f}, {309.0f, 234.0f}, {309.0f, 243.0f}, {316.2f, 232.3f}, {316.2f, 241.3f}, {323.5f, 230.1f}, {323.5f, 239.1f}, {330.8f, 226.7f}, {330.8f, 235.7f}};
constexpr DrawingPoint points32[] = {{281.2f, 208.8f}, {287.0f, 214.2f}, {304.4f, 214.3f}, {290.6f, 217.8f}, {295.5f, 223.3f}, {281.2f, 220.0f}, {266.9f, 223.3f}, {271.8f, 217.8f}, {258.0f, 214.3f}, {275.4f, 214.2f}};
constexpr DrawingPoint points33[] = {{279.2f, 207.4f}, {285.0f, 212.8f}, {302.4f, 212.9f}, {288.6f, 216.4f}, {293.5f, 221.9f}, {279.2f, 218.6f}, {264.9f, 221.9f}, {269.8f, 216.4f}, {256.0f, 212.9f}, {273.4f, 212.8f}};
constexpr DrawingPoint points34[] = {{280.0f, 208.0f}, {285.8f, 213.4f}, {303.2f, 213.5f}, {289.4f, 217.0f}, {294.3f, 222.5f}, {280.0f, 219.2f}, {265.7f, 222.5f}, {270.6f, 217.0f}, {256.8f, 213.5f}, {274.2f, 213.4f}};
constexpr DrawingPoint points36[] = {{233.2f, 205.7f}, {233.2f, 214.7f}, {240.5f, 209.1f}, {240.5f, 218.1f}, {247.8f, 211.3f}, {247.8f, 220.3f}, {255.0f, 213.0f}, {255.0f, 222.0f}, {262.2f, 214.1f}, {262.2f, 223.1f}, {269.5f, 214.9f}, {269.5f, 223.9f}, {276.8f, 215.4f}, {276.8f, 224.4f}, {284.0f, 215.5f}, {284.0f, 224.5f}, {291.2f, 215.4f}, {291.2f, 224.4f}, {298.5f, 214.9f}, {298.5f, 223.9f}, {305.8f, 214.1f}, {305.8f, 223.1f}, {313.0f, 213.0f}, {313.0f, 222.0f}, {320.2f, 211.3f}, {320.2f, 220.3f}, {327.5f, 209.1f}, {327.5f, 218.1f}, {334.8f, 205.7f}, {334.8f, 214.7f}};
constexpr DrawingPoint points39[] = {{285.2f, 187.8f}, {291.0f, 193.2f}, {308.4f, 193.3f}, {294.6f, 196.8f}, {299.5f, 202.3f}, {285.2f, 199.0f}, {270.9f, 202.3f}, {275.8f, 196.8f}, {262.0f, 193.3f}, {279.4f, 193.2f}};
constexpr DrawingPoint points40[] = {{283.2f, 186.4f}, {289.0f, 191.8f}, {306.4f, 191.9f}, {292.6f, 195.4f}, {297.5f, 200.9f}, {283.2f, 197.6f}, {268.9f, 200.9f}, {273.8f, 195.4f}, {260.0f, 191.9f}, {277.4f, 191.8f}};
constexpr DrawingPoint points41[] = {{284.0f, 187.0f}, {289.8f, 192.4f}, {307.2f, 192.5f}, {293.4f, 196.0f}, {298.3f, 201.5f}, {284.0f, 198.2f}, {269.7f, 201.5f}, {274.6f, 196.0f}, {260.8f, 192.5f}, {278.2f, 192.4f}};
constexpr DrawingPoint points43[] = {{237.2f, 184.7f}, {237.2f, 193.7f}, {244.5f, 188.1f}, {244.5f, 197.1f}, {251.8f, 190.3f}, {251.8f, 199.3f}, {259.0f, 192.0f}, {259.0f, 201.0f}, {266.2f, 193.1f}, {266.2f, 202.1f}, {273.5f, 193.9f}, {273.5f, 202.9f}, {280.8f, 194.4f}, {280.8f, 203.4f}, {288.0f, 194.5f}, {288.0f, 203.5f}, {295.2f, 194.4f}, {295.2f, 203.4f}, {302.5f, 193.9f}, {302.5f, 202.9f}, {309.8f, 193.1f}, {309.8f, 202.1f}, {317.0f, 192.0f}, {317.0f, 201.0f}, {324.2f, 190.3f}, {324.2f, 199.3f}, {331.5f, 188.1f}, {331.5f, 197.1f}, {338.8f, 184.7f}, {338.8f, 193.7f}};
constexpr DrawingPoint points46[] = {{289.2f, 166.8f}, {295.0f, 172.2f}, {312.4f, 172.3f}, {298.6f, 175.8f}, {303.5f, 181.3f}, {289.2f, 178.0f}, {274.9f, 181.3f}, {279.8f, 175.8f}, {266.0f, 172.3f}, {283.4f, 172.2f}};
constexpr DrawingPoint points47[] = {{287.2f, 165.4f}, {293.0f, 170.8f}, {310.4f, 170.9f}, {296.6f, 174.4f}, {301.5f, 179.9f}, {287.2f, 176.6f}, {272.9f, 179.9f}, {277.8f, 174.4f}, {264.0f, 170.9f}, {281.4f, 170.8f}};
constexpr DrawingPoint points48[] = {{288.0f, 166.0f}, {293.8f, 171.4f}, {311.2f, 171.5f}, {297.4f, 175.0f}, {302.3f, 180.5f}, {288.0f, 177.2f}, {273.7f, 180.5f}, {278.6f, 175.0f}, {264.8f, 171.5f}, {282.2f, 171.4f}};
constexpr DrawingPoint points50[] = {{241.2f, 163.7f}, {241.2f, 172.7f}, {248.5f, 167.1f}, {248.5f, 176.1f}, {255.8f, 169.3f}, {255.8f, 178.3f}, {263.0f, 171.0f}, {263.0f, 180.0f}, {270.2f, 172.1f}, {270.2f, 181.1f}, {277.5f, 172.9f}, {277.5f, 181.9f}, {284.8f, 173.4f}, {284.8f, 182.4f}, {292.0f, 173.5f}, {292.0f, 182.5f}, {299.2f, 173.4f}, {299.2f, 182.4f}, {306.5f, 172.9f}, {306.5f, 181.9f}, {313.8f, 172.1f}, {313.8f, 181.1f}, {321.0f, 171.0f}, {321.0f, 180.0f}, {328.2f, 169.3f}, {328.2f, 178.3f}, {335.5f, 167.1f}, {335.5f, 176.1f}, {342.8f, 163.7f}, {342.8f, 172.7f}};
constexpr DrawingPoint points53[] = {{293.2f, 145.8f}, {299.0f, 151.2f}, {316.4f, 151.3f}, {302.6f, 154.8f}, {307.5f, 160.3f}, {293.2f, 157.0f}, {278.9f, 160.3f}, {283.8f, 154.8f}, {270.0f, 151.3f}, {287.4f, 151.2f}};
constexpr DrawingPoint points54[] = {{291.2f, 144.4f}, {297.0f, 149.8f}, {314.4f, 149.9f}, {300.6f, 153.4f}, {305.5f, 158.9f}, {291.2f, 155.6f}, {276.9f, 158.9f}, {281.8f, 153.4f}, {268.0f, 149.9f}, {285.4f, 149.8f}};
constexpr DrawingPoint points55[] = {{292.0f, 145.0f}, {297.8f, 150.4f}, {315.2f, 150.5f}, {301.4f, 154.0f}, {306.3f, 159.5f}, {292.0f, 156.2f}, {277.7f, 159.5f}, {282.6f, 154.0f}, {268.8f, 150.5f}, {286.2f, 150.4f}};
constexpr DrawingPoint points57[] = {{245.2f, 142.7f}, {245.2f, 151.7f}, {252.5f, 146.1f}, {252.5f, 155.1f}, {259.8f, 148.3f}, {259.8f, 157.3f}, {267.0f, 150.0f}, {267.0f, 159.0f}, {274.2f, 151.1f}, {274.2f, 160.1f}, {281.5f, 151.9f}, {281.5f, 160.9f}, {288.8f, 152.4f}, {288.8f, 161.4f}, {296.0f, 152.5f}, {296.0f, 161.5f}, {303.2f, 152.4f}, {303.2f, 161.4f}, {310.5f, 151.9f}, {310.5f, 160.9f}, {317.8f, 151.1f}, {317.8f, 160.1f}, {325.0f, 150.0f}, {325.0f, 159.0f}, {332.2f, 148.3f}, {332.2f, 157.3f}, {339.5f, 146.1f}, {339.5f, 155.1f}, {346.8f, 142.7f}, {346.8f, 151.7f}};
constexpr DrawingPoint points60[] = {{297.2f, 124.8f}, {303.0f, 130.2f}, {320.4f, 130.3f}, {306.6f, 133.8f}, {311.5f, 139.3f}, {297.2f, 136.0f}, {282.9f, 139.3f}, {287.8f, 133.8f}, {274.0f, 130.3f}, {291.4f, 130.2f}};
constexpr DrawingPoint points61[] = {{295.2f, 123.4f}, {301.0f, 128.8f}, {318.4f, 128.9f}, {304.6f, 132.4f}, {309.5f, 137.9f}, {295.2f, 134.6f}, {280.9f, 137.9f}, {285.8f, 132.4f}, {272.0f, 128.9f}, {289.4f, 128.8f}};
constexpr DrawingPoint points62[] = {{296.0f, 124.0f}, {301.8f, 129.4f}, {319.2f, 129.5f}, {305.4f, 133.0f}, {310.3f, 138.5f}, {296.0f, 135.2f}, {281.7f, 138.5f}, {286.6f, 133.0f}, {272.8f, 129.5f}, {290.2f, 129.4f}};
constexpr DrawingPoint points64[] = {{249.2f, 121.7f}, {249.2f, 130.7f}, {256.5f, 125.1f}, {256.5f, 134.1f}, {263.8f, 127.3f}, {263.8f, 136.3f}, {271.0f, 129.0f}, {271.0f, 138.0f}, {278.2f, 130.1f}, {278.2f, 139.1f}, {285.5f, 130.9f}, {285.5f, 139.9f}, {292.8f, 131.4f}, {292.8f, 140.4f}, {300.0f, 131.5f}, {300.0f, 140.5f}, {307.2f, 131.4f}, {307.2f, 140.4f}, {314.5f, 130.9f}, {314.5f, 139.9f}, {321.8f, 130.1f}, {321.8f, 139.1f}, {329.0f, 129.0f}, {329.0f, 138.0f}, {336.2f, 127.3f}, {336.2f, 136.3f}, {343.5f, 125.1f}, {343.5f, 134.1f}, {350.8f, 121.7f}, {350.8f, 130.7f}};
constexpr DrawingPoint points67[] = {{301.2f, 103.8f}, {307.0f, 109.2f}, {324.4f, 109.3f}, {310.6f, 112.8f}, {315.5f, 118.3f}, {301.2f, 115.0f}, {286.9f, 118.3f}, {291.8f, 112.8f}, {278.0f, 109.3f}, {295.4f, 109.2f}};
constexpr DrawingPoint points68[] = {{299.2f, 102.4f}, {305.0f, 107.8f}, {322.4f, 107.9f}, {308.6f, 111.4f}, {313.5f, 116.9f}, {299.2f, 113.6f}, {284.9f, 116.9f}, {289.8f, 111.4f}, {276.0f, 107.9f}, {293.4f, 107.8f}};
constexpr DrawingPoint points69[] = {{300.0f, 103.0f}, {305.8f, 108.4f}, {323.2f, 108.5f}, {309.4f, 112.0f}, {314.3f, 117.5f}, {300.0f, 114.2f}, {285.7f, 117.5f}, {290.6f, 112.0f}, {276.8f, 108.5f}, {294.2f, 108.4f}};
constexpr DrawingPoint points71[] = {{253.2f, 100.7f}, {253.2f, 109.7f}, {260.5f, 104.1f}, {260.5f, 113.1f}, {267.8f, 106.3f}, {267.8f, 115.3f}, {275.0f, 108.0f}, {275.0f, 117.0f}, {282.2f, 109.1f}, {282.2f, 118.1f}, {289.5f, 109.9f}, {289.5f, 118.9f}, {296.8f, 110.4f}, {296.8f, 119.4f}, {304.0f, 110.5f}, {304.0f, 119.5f}, {311.2f, 110.4f}, {311.2f, 119.4f}, {318.5f, 109.9f}, {318.5f, 118.9f}, {325.8f, 109.1f}, {325.8f, 118.1f}, {333.0f, 108.0f}, {333.0f, 117.0f}, {340.2f, 106.3f}, {340.2f, 115.3f}, {347.5f, 104.1f}, {347.5f, 113.1f}, {354.8f, 100.7f}, {354.8f, 109.7f}};
constexpr DrawingPoint points74[] = {{305.2f, 82.8f}, {311.0f, 88.2f}, {328.4f, 88.3f}, {314.6f, 91.8f}, {319.5f, 97.3f}, {305.2f, 94.0f}, {290.9f, 97.3f}, {295.8f, 91.8f}, {282.0f, 88.3f}, {299.4f, 88.2f}};
constexpr DrawingPoint points75[] = {{303.2f, 81.4f}, {309.0f, 86.8f}, {326.4f, 86.9f}, {312.6f, 90.4f}, {317.5f, 95.9f}, {303.2f, 92.6f}, {288.9f, 95.9f}, {293.8f, 90.4f}, {280.0f, 86.9f}, {297.4f, 86.8f}};
constexpr DrawingPoint points76[] = {{304.0f, 82.0f}, {309.8f, 87.4f}, {327.2f, 87.5f}, {313.4f, 91.0f}, {318.3f, 96.5f}, {304.0f, 93.2f}, {289.7f, 96.5f}, {294.6f, 91.0f}, {280.8f, 87.5f}, {298.2f, 87.4f}};

constexpr Shape shapes[] = {
    Shape{.kind = ShapeKind::Band, .at = {4.0f, 248.0f}, .size = {52.0f, 17.0f}, .depth = 9.0f, .fill = DrawingColour{0xbf, 0x7f, 0x00}, .outline = Outline{{0x00, 0x00, 0x00}, 1.2f}},
    Shape{.kind = ShapeKind::Lines, .points = points1, .outline = Outline{{0x00, 0x00, 0x00}, 0.8f}},
    Shape{.kind = ShapeKind::Ellipse, .at = {56.0f, 248.0f}, .size = {52.0f, 17.0f}, .fill = DrawingColour{0xff, 0x9f, 0x00}, .outline = Outline{{0x00, 0x00, 0x00}, 1.2f}},
    Shape{.kind = ShapeKind::Ellipse, .at = {56.0f, 248.0f}, .size = {40.6f, 13.3f}, .outline = Outline{{0x00, 0x00, 0x00}, 1.2f}},
    Shape{.kind = ShapeKind::Polygon, .points = points4, .fill = DrawingColour{0xbf, 0x7f, 0x00}},
    Shape{.kind = ShapeKind::Polygon, .points = points5, .fill = DrawingColour{0xff, 0xd2, 0x7f}},
    Shape{.kind = ShapeKind::Polygon, .points = points6, .fill = DrawingColour{0xff, 0x9f, 0x00}, .outline = Outline{{0x00, 0x00, 0x00}, 0.7f}},
    Shape{.kind = ShapeKind::Band, .at = {88.0f, 262.0f}, .size = {52.0f, 17.0f}, .depth = 9.0f, .fill = DrawingColour{0xbf, 0x7f, 0x00}, .outline = Outline{{0x00, 0x00, 0x00}, 1.2f}},
    Shape{.kind = ShapeKind::Lines, .points = points8, .outline = Outline{{0x00, 0x00, 0x00}, 0.8f}},
    Shape{.kind = ShapeKind::Ellipse, .at = {140.0f, 262.0f}, .size = {52.0f, 17.0f}, .fill = DrawingColour{0xff, 0x9f, 0x00}, .outline = Outline{{0x00, 0x00, 0x00}, 1.2f}},
    Shape{.kind = ShapeKind::Ellipse, .at = {140.0f, 262.0f}, .size = {40.6f, 13.3f}, .outline = Outline{{0x00, 0x00, 0x00}, 1.2f}},
    Shape{.kind = ShapeKind::Polygon, .points = points11, .fill = DrawingColour{0xbf, 0x7f, 0x00}},
    Shape{.kind = ShapeKind::Polygon, .points = points12, .fill = DrawingColour{0xff, 0xd2, 0x7f}},
    Shape{.kind = ShapeKind::Polygon, .points = points13, .fill = DrawingColour{0xff, 0x9f, 0x00}, .outline = Outline{{0x00, 0x00, 0x00}, 0.7f}},
    Shape{.kind = ShapeKind::Band, .at = {214.0f, 258.0f}, .size = {58.0f, 19.0f}, .depth = 12.0f, .fill = DrawingColour{0xbf, 0x7f, 0x00}, .outline = Outline{{0x00, 0x00, 0x00}, 1.2f}},
    Shape{.kind = ShapeKind::Lines, .points = points15, .outline = Outline{{0x00, 0x00, 0x00}, 0.8f}},
    Shape{.kind = ShapeKind::Ellipse, .at = {272.0f, 258.0f}, .size = {58.0f, 19.0f}, .fill = DrawingColour{0xff, 0x9f, 0x00}, .outline = Outline{{0x00, 0x00, 0x00}, 1.2f}},
    Shape{.kind = ShapeKind::Ellipse, .at = {272.0f, 258.0f}, .size = {45.2f, 14.8f}, .outline = Outline{{0x00, 0x00, 0x00}, 1.2f}},
    Shape{.kind = ShapeKind::Polygon, .points = points18, .fill = DrawingColour{0xbf, 0x7f, 0x00}},
    Shape{.kind = ShapeKind::Polygon, .points = points19, .fill = DrawingColour{0xff, 0xd2, 0x7f}},
    Shape{.kind = ShapeKind::Polygon, .points = points20, .fill = DrawingColour{0xff, 0x9f, 0x00}, .outline = Outline{{0x00, 0x00, 0x00}, 0.7f}},
    Shape{.kind = ShapeKind::Band, .at = {218.0f, 237.0f}, .size = {58.0f, 19.0f}, .depth = 12.0f, .fill = DrawingColour{0xbf, 0x7f, 0x00}, .outline = Outline{{0x00, 0x00, 0x00}, 1.2f}},
    Shape{.kind = ShapeKind::Lines, .points = points22, .outline = Outline{{0x00, 0x00, 0x00}, 0.8f}},
    Shape{.kind = ShapeKind::Ellipse, .at = {276.0f, 237.0f}, .size = {58.0f, 19.0f}, .fill = DrawingColour{0xff, 0x9f, 0x00}, .outline = Outline{{0x00, 0x00, 0x00}, 1.2f}},
    Shape{.kind = ShapeKind::Ellipse, .at = {276.0f, 237.0f}, .size = {45.2f, 14.8f}, .outline = Outline{{0x00, 0x00, 0x00}, 1.2f}},
    Shape{.kind = ShapeKind::Polygon, .points = points25, .fill = DrawingColour{0xbf, 0x7f, 0x00}},
    Shape{.kind = ShapeKind::Polygon, .points = points26, .fill = DrawingColour{0xff, 0xd2, 0x7f}},
    Shape{.kind = ShapeKind::Polygon, .points = points27, .fill = DrawingColour{0xff, 0x9f, 0x00}, .outline = Outline{{0x00, 0x00, 0x00}, 0.7f}},
    Shape{.kind = ShapeKind::Band, .at = {222.0f, 216.0f}, .size = {58.0f, 19.0f}, .depth = 12.0f, .fill = DrawingColour{0xbf, 0x7f, 0x00}, .outline = Outline{{0x00, 0x00, 0x00}, 1.2f}},
    Shape{.kind = ShapeKind::Lines, .points = points29, .outline = Outline{{0x00, 0x00, 0x00}, 0.8f}},
    Shape{.kind = ShapeKind::Ellipse, .at = {280.0f, 216.0f}, .size = {58.0f, 19.0f}, .fill = DrawingColour{0xff, 0x9f, 0x00}, .outline = Outline{{0x00, 0x00, 0x00}, 1.2f}},
    Shape{.kind = ShapeKind::Ellipse, .at = {280.0f, 216.0f}, .size = {45.2f, 14.8f}, .outline = Outline{{0x00, 0x00, 0x00}, 1.2f}},
    Shape{.kind = ShapeKind::Polygon, .points = points32, .fill = DrawingColour{0xbf, 0x7f, 0x00}},
    Shape{.kind = ShapeKind::Polygon, .points = points33, .fill = DrawingColour{0xff, 0xd2, 0x7f}},
    Shape{.kind = ShapeKind::Polygon, .points = points34, .fill = DrawingColour{0xff, 0x9f, 0x00}, .outline = Outline{{0x00, 0x00, 0x00}, 0.7f}},
    Shape{.kind = ShapeKind::Band, .at = {226.0f, 195.0f}, .size = {58.0f, 19.0f}, .depth = 12.0f, .fill = DrawingColour{0xbf, 0x7f, 0x00}, .outline = Outline{{0x00, 0x00, 0x00}, 1.2f}},
    Shape{.kind = ShapeKind::Lines, .points = points36, .outline = Outline{{0x00, 0x00, 0x00}, 0.8f}},
    Shape{.kind = ShapeKind::Ellipse, .at = {284.0f, 195.0f}, .size = {58.0f, 19.0f}, .fill = DrawingColour{0xff, 0x9f, 0x00}, .outline = Outline{{0x00, 0x00, 0x00}, 1.2f}},
    Shape{.kind = ShapeKind::Ellipse, .at = {284.0f, 195.0f}, .size = {45.2f, 14.8f}, .outline = Outline{{0x00, 0x00, 0x00}, 1.2f}},
    Shape{.kind = ShapeKind::Polygon, .points = points39, .fill = DrawingColour{0xbf, 0x7f, 0x00}},
    Shape{.kind = ShapeKind::Polygon, .points = points40, .fill = DrawingColour{0xff, 0xd2, 0x7f}},
    Shape{.kind = ShapeKind::Polygon, .points = points41, .fill = DrawingColour{0xff, 0x9f, 0x00}, .outline = Outline{{0x00, 0x00, 0x00}, 0.7f}},
    Shape{.kind = ShapeKind::Band, .at = {230.0f, 174.0f}, .size = {58.0f, 19.0f}, .depth = 12.0f, .fill = DrawingColour{0xbf, 0x7f, 0x00}, .outline = Outline{{0x00, 0x00, 0x00}, 1.2f}},
    Shape{.kind = ShapeKind::Lines, .points = points43, .outline = Outline{{0x00, 0x00, 0x00}, 0.8f}},
    Shape{.kind = ShapeKind::Ellipse, .at = {288.0f, 174.0f}, .size = {58.0f, 19.0f}, .fill = DrawingColour{0xff, 0x9f, 0x00}, .outline = Outline{{0x00, 0x00, 0x00}, 1.2f}},
    Shape{.kind = ShapeKind::Ellipse, .at = {288.0f, 174.0f}, .size = {45.2f, 14.8f}, .outline = Outline{{0x00, 0x00, 0x00}, 1.2f}},
    Shape{.kind = ShapeKind::Polygon, .points = points46, .fill = DrawingColour{0xbf, 0x7f, 0x00}},
    Shape{.kind = ShapeKind::Polygon, .points = points47, .fill = DrawingColour{0xff, 0xd2, 0x7f}},
    Shape{.kind = ShapeKind::Polygon, .points = points48, .fill = DrawingColour{0xff, 0x9f, 0x00}, .outline = Outline{{0x00, 0x00, 0x00}, 0.7f}},
    Shape{.kind = ShapeKind::Band, .at = {234.0f, 153.0f}, .size = {58.0f, 19.0f}, .depth = 12.0f, .fill = DrawingColour{0xbf, 0x7f, 0x00}, .outline = Outline{{0x00, 0x00, 0x00}, 1.2f}},
    Shape{.kind = ShapeKind::Lines, .points = points50, .outline = Outline{{0x00, 0x00, 0x00}, 0.8f}},
    Shape{.kind = ShapeKind::Ellipse, .at = {292.0f, 153.0f}, .size = {58.0f, 19.0f}, .fill = DrawingColour{0xff, 0x9f, 0x00}, .outline = Outline{{0x00, 0x00, 0x00}, 1.2f}},
    Shape{.kind = ShapeKind::Ellipse, .at = {292.0f, 153.0f}, .size = {45.2f, 14.8f}, .outline = Outline{{0x00, 0x00, 0x00}, 1.2f}},
    Shape{.kind = ShapeKind::Polygon, .points = points53, .fill = DrawingColour{0xbf, 0x7f, 0x00}},
    Shape{.kind = ShapeKind::Polygon, .points = points54, .fill = DrawingColour{0xff, 0xd2, 0x7f}},
    Shape{.kind = ShapeKind::Polygon, .points = points55, .fill = DrawingColour{0xff, 0x9f, 0x00}, .outline = Outline{{0x00, 0x00, 0x00}, 0.7f}},
    Shape{.kind = ShapeKind::Band, .at = {238.0f, 132.0f}, .size = {58.0f, 19.0f}, .depth = 12.0f, .fill = DrawingColour{0xbf, 0x7f, 0x00}, .outline = Outline{{0x00, 0x00, 0x00}, 1.2f}},
    Shape{.kind = ShapeKind::Lines, .points = points57, .outline = Outline{{0x00, 0x00, 0x00}, 0.8f}},
    Shape{.kind = ShapeKind::Ellipse, .at = {296.0f, 132.0f}, .size = {58.0f, 19.0f}, .fill = DrawingColour{0xff, 0x9f, 0x00}, .outline = Outline{{0x00, 0x00, 0x00}, 1.2f}},
    Shape{.kind = ShapeKind::Ellipse, .at = {296.0f, 132.0f}, .size = {45.2f, 14.8f}, .outline = Outline{{0x00, 0x00, 0x00}, 1.2f}},
    Shape{.kind = ShapeKind::Polygon, .points = points60, .fill = DrawingColour{0xbf, 0x7f, 0x00}},
    Shape{.kind = ShapeKind::Polygon, .points = points61, .fill = DrawingColour{0xff, 0xd2, 0x7f}},
    Shape{.kind = ShapeKind::Polygon, .points = points62, .fill = DrawingColour{0xff, 0x9f, 0x00}, .outline = Outline{{0x00, 0x00, 0x00}, 0.7f}},
    Shape{.kind = ShapeKind::Band, .at = {242.0f, 111.0f}, .size = {58.0f, 19.0f}, .depth = 12.0f, .fill = DrawingColour{0xbf, 0x7f, 0x00}, .outline = Outline{{0x00, 0x00, 0x00}, 1.2f}},
    Shape{.kind = ShapeKind::Lines, .points = points64, .outline = Outline{{0x00, 0x00, 0x00}, 0.8f}},
    Shape{.kind = ShapeKind::Ellipse, .at = {300.0f, 111.0f}, .size = {58.0f, 19.0f}, .fill = DrawingColour{0xff, 0x9f, 0x00}, .outline = Outline{{0x00, 0x00, 0x00}, 1.2f}},
    Shape{.kind = ShapeKind::Ellipse, .at = {300.0f, 111.0f}, .size = {45.2f, 14.8f}, .outline = Outline{{0x00, 0x00, 0x00}, 1.2f}},
    Shape{.kind = ShapeKind::Polygon, .points = points67, .fill = DrawingColour{0xbf, 0x7f, 0x00}},
    Shape{.kind = ShapeKind::Polygon, .points = points68, .fill = DrawingColour{0xff, 0xd2, 0x7f}},
    Shape{.kind = ShapeKind::Polygon, .points = points69, .fill = DrawingColour{0xff, 0x9f, 0x00}, .outline = Outline{{0x00, 0x00, 0x00}, 0.7f}},
    Shape{.kind = ShapeKind::Band, .at = {246.0f, 90.0f}, .size = {58.0f, 19.0f}, .depth = 12.0f, .fill = DrawingColour{0xbf, 0x7f, 0x00}, .outline = Outline{{0x00, 0x00, 0x00}, 1.2f}},
    Shape{.kind = ShapeKind::Lines, .points = points71, .outline = Outline{{0x00, 0x00, 0x00}, 0.8f}},
    Shape{.kind = ShapeKind::Ellipse, .at = {304.0f, 90.0f}, .size = {58.0f, 19.0f}, .fill = DrawingColour{0xff, 0x9f, 0x00}, .outline = Outline{{0x00, 0x00, 0x00}, 1.2f}},
    Shape{.kind = ShapeKind::Ellipse, .at = {304.0f, 90.0f}, .size = {45.2f, 14.8f}, .outline = Outline{{0x00, 0x00, 0x00}, 1.2f}},
    Shape{.kind = ShapeKind::Polygon, .points = points74, .fill = DrawingColour{0xbf, 0x7f, 0x00}},
    Shape{.kind = ShapeKind::Polygon, .points = points75, .fill = DrawingColour{0xff, 0xd2, 0x7f}},
    Shape{.kind = ShapeKind::Polygon, .points = points76, .fill = DrawingColour{0xff, 0x9f, 0x00}, .outline = Outline{{0x00, 0x00, 0x00}, 0.7f}},
};
// clang-format on

} // namespace

constexpr VectorDrawing coinsDrawing{.width = 363, .height = 291, .shapes = shapes};

} // namespace karvell
