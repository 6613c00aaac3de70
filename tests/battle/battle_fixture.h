#pragma once
// What a battle test includes: the battle scene and the test framework.

#include "battle/battle_scene.h"

#include <gtest/gtest.h>
