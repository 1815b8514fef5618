// Generated from the game database schema by Schema/GameDB/generate.py; do not edit.

#include "GameDB/GameDBEnums.h"

namespace
{
	constexpr const char* EAbandonReasonsSorted[] = {
		"Away",
		"Despair",
		"Missing",
		"None",
		"NotPresent",
	};
	constexpr int32 EAbandonReasonsSortedValues[] = {2, 1, 3, 0, 4};
	constexpr const char* EAbandonReasonsByValue[] = {
		"None",
		"Despair",
		"Away",
		"Missing",
		"NotPresent",
	};
	constexpr const char* EAccessibilitySettingSorted[] = {
		"AutoCollectAnimals",
		"DisableEventTimers",
		"DisableScreenShake",
		"HighContrastMode",
		"SpeakEventText",
	};
	constexpr int32 EAccessibilitySettingSortedValues[] = {0, 1, 2, 3, 4};
	constexpr const char* EAccessibilitySettingByValue[] = {
		"AutoCollectAnimals",
		"DisableEventTimers",
		"DisableScreenShake",
		"HighContrastMode",
		"SpeakEventText",
	};
	constexpr const char* EAnimationTypesSorted[] = {
		"Attack",
		"BraceRiver",
		"CaulkIdle",
		"CaulkOverturn",
		"Celebrate",
		"Cough",
		"Crowd_Cheer",
		"Crowd_Idle",
		"Dead",
		"Death",
		"DeathWater",
		"Dysentery",
		"Force_Idle",
		"Force_Walk",
		"Give",
		"Hunt_AimIdle",
		"Hunt_Alert",
		"Hunt_Idle",
		"Hunt_Lower",
		"Hunt_PutAway",
		"Hunt_Raise",
		"Hunt_Reload",
		"Hunt_Reveal",
		"Hunt_Shoot",
		"Hunt_ToAlert",
		"Idle",
		"IdleCough",
		"IdleHighMorale",
		"IdleLowHealth",
		"IdleLowHygiene",
		"IdleLowMorale",
		"IdleLowStamina",
		"Idle_Disappointed",
		"Idle_Resting_A",
		"Idle_Resting_B",
		"Idle_Resting_C",
		"Knockback",
		"None",
		"Overturn",
		"PickAxe",
		"PickUp",
		"PlayInstrument",
		"Repair",
		"Run",
		"Special1",
		"Special2",
		"Special3",
		"Special4",
		"Special5",
		"Special6",
		"Special7",
		"Stuck",
		"Swim",
		"Talk",
		"TipOver",
		"Vomit",
		"Wagon_Paddle_01",
		"Walk",
		"WalkHighMorale",
		"WalkLowHealth",
		"WalkLowHygiene",
		"WalkLowMorale",
		"WalkLowStamina",
		"WalkRiver",
		"Walk_Starvation",
		"WashAway",
	};
	constexpr int32 EAnimationTypesSortedValues[] = {1, 2, 3, 4, 5, 6, 61, 60, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 29, 30, 31, 32, 33, 34, 25, 26, 27, 28, 62, 0, 35, 65, 36, 59, 58, 37, 38, 39, 40, 41, 42, 63, 64, 43, 44, 45, 46, 47, 48, 49, 51, 52, 53, 54, 55, 56, 50, 57};
	constexpr const char* EAnimationTypesByValue[] = {
		"None",
		"Attack",
		"BraceRiver",
		"CaulkIdle",
		"CaulkOverturn",
		"Celebrate",
		"Cough",
		"Dead",
		"Death",
		"DeathWater",
		"Dysentery",
		"Force_Idle",
		"Force_Walk",
		"Give",
		"Hunt_AimIdle",
		"Hunt_Alert",
		"Hunt_Idle",
		"Hunt_Lower",
		"Hunt_PutAway",
		"Hunt_Raise",
		"Hunt_Reload",
		"Hunt_Reveal",
		"Hunt_Shoot",
		"Hunt_ToAlert",
		"Idle",
		"Idle_Disappointed",
		"Idle_Resting_A",
		"Idle_Resting_B",
		"Idle_Resting_C",
		"IdleCough",
		"IdleHighMorale",
		"IdleLowHealth",
		"IdleLowHygiene",
		"IdleLowMorale",
		"IdleLowStamina",
		"Overturn",
		"PickUp",
		"Run",
		"Special1",
		"Special2",
		"Special3",
		"Special4",
		"Special5",
		"Stuck",
		"Swim",
		"Talk",
		"TipOver",
		"Vomit",
		"Wagon_Paddle_01",
		"Walk",
		"Walk_Starvation",
		"WalkHighMorale",
		"WalkLowHealth",
		"WalkLowHygiene",
		"WalkLowMorale",
		"WalkLowStamina",
		"WalkRiver",
		"WashAway",
		"Repair",
		"PlayInstrument",
		"Crowd_Idle",
		"Crowd_Cheer",
		"Knockback",
		"Special6",
		"Special7",
		"PickAxe",
	};
	constexpr const char* EAumbraActions_AmbientSorted[] = {
		"Play_WG_AMB_SPT_Animal_Buffalo",
		"Play_WG_AMB_SPT_Animal_Cattle",
		"Play_WG_AMB_SPT_Animal_Cow",
		"Play_WG_AMB_SPT_Animal_Horse",
		"Play_WG_AMB_SPT_Bull_Idle",
		"Play_WG_AMB_WEATHER_Dust",
		"Stop_WG_AMB_SPT_Bull_Idle",
		"Stop_WG_AMB_WEATHER_Dust",
		"WG_AMB_PAD_Env_Set_Amber_Springs",
		"WG_AMB_PAD_Env_Set_Blue_Mountain",
		"WG_AMB_PAD_Env_Set_Blue_River",
		"WG_AMB_PAD_Env_Set_Chapel_Rock",
		"WG_AMB_PAD_Env_Set_Crown_Rock",
		"WG_AMB_PAD_Env_Set_Fort_Barrow",
		"WG_AMB_PAD_Env_Set_Fort_Brennan",
		"WG_AMB_PAD_Env_Set_Fort_Halden",
		"WG_AMB_PAD_Env_Set_Fort_Keller",
		"WG_AMB_PAD_Env_Set_Fort_Keller_Clearing",
		"WG_AMB_PAD_Env_Set_Fort_Lanning",
		"WG_AMB_PAD_Env_Set_Fort_Norwood",
		"WG_AMB_PAD_Env_Set_Green_River_North",
		"WG_AMB_PAD_Env_Set_Green_River_South",
		"WG_AMB_PAD_Env_Set_Hollow_Wells",
		"WG_AMB_PAD_Env_Set_Ironwood",
		"WG_AMB_PAD_Env_Set_Ironwood_Rock",
		"WG_AMB_PAD_Env_Set_Junction_Developed",
		"WG_AMB_PAD_Env_Set_Junction_Undeveloped",
		"WG_AMB_PAD_Env_Set_Kestrel_River",
		"WG_AMB_PAD_Env_Set_Millers_Station",
		"WG_AMB_PAD_Env_Set_Parting_Of_The_Roads",
		"WG_AMB_PAD_Env_Set_Salt_Springs",
		"WG_AMB_PAD_Env_Set_Sawyer_Mill",
		"WG_AMB_PAD_Env_Set_The_Broad_River",
		"WG_AMB_PAD_Env_Set_The_Gorge",
		"WG_AMB_PAD_Env_Set_The_Last_Spike",
		"WG_AMB_PAD_Env_Set_Twin_Island_Crossing",
		"WG_AMB_PAD_Env_Set_Twin_Island_Crossing_1",
		"WG_AMB_PAD_Env_Set_Twin_Island_Crossing_2",
		"WG_AMB_PAD_Env_Set_Twin_Island_Lookout",
		"WG_AMB_PAD_Env_Set_Verdane",
		"WG_AMB_SET_Day",
		"WG_AMB_SET_Night",
		"WG_AMB_WEATHER_SET_Rain_Light",
		"WG_AMB_WEATHER_SET_Rain_Moderate",
		"WG_AMB_WEATHER_SET_Rain_None",
		"WG_AMB_WEATHER_SET_Rain_Storm",
		"WG_AMB_WEATHER_SET_Snow_Dead_Storm",
		"WG_AMB_WEATHER_SET_Snow_Light",
		"WG_AMB_WEATHER_SET_Snow_Moderate",
		"WG_AMB_WEATHER_SET_Snow_None",
		"WG_AMB_WEATHER_SET_Snow_Storm",
	};
	constexpr int32 EAumbraActions_AmbientSortedValues[] = {43, 44, 45, 46, 47, 48, 49, 50, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 21, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42};
	constexpr const char* EAumbraActions_AmbientByValue[] = {
		"WG_AMB_PAD_Env_Set_Amber_Springs",
		"WG_AMB_PAD_Env_Set_Blue_Mountain",
		"WG_AMB_PAD_Env_Set_Blue_River",
		"WG_AMB_PAD_Env_Set_Chapel_Rock",
		"WG_AMB_PAD_Env_Set_Crown_Rock",
		"WG_AMB_PAD_Env_Set_Fort_Barrow",
		"WG_AMB_PAD_Env_Set_Fort_Brennan",
		"WG_AMB_PAD_Env_Set_Fort_Halden",
		"WG_AMB_PAD_Env_Set_Fort_Keller",
		"WG_AMB_PAD_Env_Set_Fort_Keller_Clearing",
		"WG_AMB_PAD_Env_Set_Fort_Lanning",
		"WG_AMB_PAD_Env_Set_Fort_Norwood",
		"WG_AMB_PAD_Env_Set_Green_River_North",
		"WG_AMB_PAD_Env_Set_Green_River_South",
		"WG_AMB_PAD_Env_Set_Hollow_Wells",
		"WG_AMB_PAD_Env_Set_Ironwood",
		"WG_AMB_PAD_Env_Set_Ironwood_Rock",
		"WG_AMB_PAD_Env_Set_Junction_Developed",
		"WG_AMB_PAD_Env_Set_Junction_Undeveloped",
		"WG_AMB_PAD_Env_Set_Kestrel_River",
		"WG_AMB_PAD_Env_Set_Millers_Station",
		"WG_AMB_PAD_Env_Set_Verdane",
		"WG_AMB_PAD_Env_Set_Parting_Of_The_Roads",
		"WG_AMB_PAD_Env_Set_Salt_Springs",
		"WG_AMB_PAD_Env_Set_Sawyer_Mill",
		"WG_AMB_PAD_Env_Set_The_Broad_River",
		"WG_AMB_PAD_Env_Set_The_Gorge",
		"WG_AMB_PAD_Env_Set_The_Last_Spike",
		"WG_AMB_PAD_Env_Set_Twin_Island_Crossing",
		"WG_AMB_PAD_Env_Set_Twin_Island_Crossing_1",
		"WG_AMB_PAD_Env_Set_Twin_Island_Crossing_2",
		"WG_AMB_PAD_Env_Set_Twin_Island_Lookout",
		"WG_AMB_SET_Day",
		"WG_AMB_SET_Night",
		"WG_AMB_WEATHER_SET_Rain_Light",
		"WG_AMB_WEATHER_SET_Rain_Moderate",
		"WG_AMB_WEATHER_SET_Rain_None",
		"WG_AMB_WEATHER_SET_Rain_Storm",
		"WG_AMB_WEATHER_SET_Snow_Dead_Storm",
		"WG_AMB_WEATHER_SET_Snow_Light",
		"WG_AMB_WEATHER_SET_Snow_Moderate",
		"WG_AMB_WEATHER_SET_Snow_None",
		"WG_AMB_WEATHER_SET_Snow_Storm",
		"Play_WG_AMB_SPT_Animal_Buffalo",
		"Play_WG_AMB_SPT_Animal_Cattle",
		"Play_WG_AMB_SPT_Animal_Cow",
		"Play_WG_AMB_SPT_Animal_Horse",
		"Play_WG_AMB_SPT_Bull_Idle",
		"Play_WG_AMB_WEATHER_Dust",
		"Stop_WG_AMB_SPT_Bull_Idle",
		"Stop_WG_AMB_WEATHER_Dust",
	};
	constexpr const char* EAumbraActions_FoleySorted[] = {
		"Play_WG_FOL_Animal_Bear_Attack",
		"Play_WG_FOL_Animal_Bear_Die",
		"Play_WG_FOL_Animal_Beaver_Die",
		"Play_WG_FOL_Animal_Buffalo_Die",
		"Play_WG_FOL_Animal_Buffalo_Herd_Leave",
		"Play_WG_FOL_Animal_Cattle_Herd_Leave",
		"Play_WG_FOL_Animal_Cattle_Single_Moo",
		"Play_WG_FOL_Animal_Coyote_Die",
		"Play_WG_FOL_Animal_Deer_Die",
		"Play_WG_FOL_Animal_Dog_Bark_Generic",
		"Play_WG_FOL_Animal_Dog_Bark_Happy",
		"Play_WG_FOL_Animal_Fox_Die",
		"Play_WG_FOL_Animal_Rabbit_Die",
		"Play_WG_FOL_Animal_Squirrel_Die",
		"Play_WG_FOL_CINE_Anim_Anvil_Drop",
		"Play_WG_FOL_CINE_Anim_Anvil_Grab",
		"Play_WG_FOL_CINE_Anim_Anvil_Hit",
		"Play_WG_FOL_CINE_Anim_Blower",
		"Play_WG_FOL_CINE_Anim_Camera_Flash",
		"Play_WG_FOL_CINE_Anim_Horse_Sequence",
		"Play_WG_FOL_CINE_Anim_HumanSlurp",
		"Play_WG_FOL_CINE_Anim_RailRoad_Nail_Hit",
		"Play_WG_FOL_CINE_Anim_Saw_Lp",
		"Play_WG_FOL_CINE_Anim_Saw_Stop",
		"Play_WG_FOL_CINE_Anim_Sharpening_Axe_Lp",
		"Play_WG_FOL_CINE_Anim_Sharpening_Axe_Off",
		"Play_WG_FOL_CINE_Anim_Sharpening_Axe_On",
		"Play_WG_FOL_CINE_Anim_Sharpening_Axe_Stop",
		"Play_WG_FOL_CINE_Anim_Well_Pull",
		"Play_WG_FOL_CINE_Anim_Well_Release",
		"Play_WG_FOL_Characters_BodyFall",
		"Play_WG_FOL_Characters_Footsteps",
		"Play_WG_FOL_Characters_Hit_Harris",
		"Play_WG_FOL_Critter_Encounter",
		"Play_WG_FOL_Critter_Encounter_Filla_Ma_Loo_Fly",
		"Play_WG_FOL_Critter_Encounter_Flambeau_Amber_Walk",
		"Play_WG_FOL_Critter_Encounter_Hoop_Snake_Hiss_In",
		"Play_WG_FOL_Critter_Encounter_Hoop_Snake_Hiss_Out",
		"Play_WG_FOL_Critter_Encounter_Hoop_Snake_Roll_In",
		"Play_WG_FOL_Critter_Encounter_Hoop_Snake_Roll_Out",
		"Play_WG_FOL_Critter_Encounter_Squonk_Cry",
		"Play_WG_FOL_Critter_Encounter_Squonk_Dissolve",
		"Play_WG_FOL_Critter_Journal",
		"Play_WG_FOL_Dynamite_Explosion",
		"Play_WG_FOL_Dynamite_Fuse_Burning",
		"Play_WG_FOL_Ferry_Coming",
		"Play_WG_FOL_Ferry_Lp",
		"Play_WG_FOL_Fishing_Fish_Bite",
		"Play_WG_FOL_Fishing_Fish_Nibble",
		"Play_WG_FOL_Fishing_Player_Fail",
		"Play_WG_FOL_Fishing_Player_Succeed",
		"Play_WG_FOL_Fishing_Rod_Cast",
		"Play_WG_FOL_Fishing_Rod_CastHold_Charge",
		"Play_WG_FOL_Fishing_Rod_CastHold_ChargeMax",
		"Play_WG_FOL_Fishing_Rod_CastHold_Release",
		"Play_WG_FOL_Fishing_Rod_CastHold_Start",
		"Play_WG_FOL_Fishing_Rod_Reel_In_Catch_Lp",
		"Play_WG_FOL_Fishing_Rod_Reel_In_Catch_Stop",
		"Play_WG_FOL_Fishing_Rod_Reel_In_Empty",
		"Play_WG_FOL_Fishing_Rod_Splash",
		"Play_WG_FOL_Gun_Bullet_Impact_Flesh",
		"Play_WG_FOL_Gun_Bullet_Impact_Glass",
		"Play_WG_FOL_Gun_Bullet_Impact_Ricochet",
		"Play_WG_FOL_Gun_Bullet_Impact_TinCan",
		"Play_WG_FOL_Gun_Minigame_Shot",
		"Play_WG_FOL_Gun_NoAmmo",
		"Play_WG_FOL_Gun_Reload",
		"Play_WG_FOL_Gun_Shot",
		"Play_WG_FOL_Horse_Walk_Lp",
		"Play_WG_FOL_Horse_Walk_Water_In",
		"Play_WG_FOL_Horse_Walk_Water_Out",
		"Play_WG_FOL_Pickaxe_Digging",
		"Play_WG_FOL_WagonWind_Lp",
		"Play_WG_FOL_Wagon_Break",
		"Play_WG_FOL_Wagon_Damaged",
		"Play_WG_FOL_Wagon_Drown",
		"Play_WG_FOL_Wagon_Explode",
		"Play_WG_FOL_Wagon_Hit_Obstacle",
		"Play_WG_FOL_Wagon_Lp",
		"Play_WG_FOL_Wagon_Minigame_Raft_Move",
		"Play_WG_FOL_Wagon_NPC_Lp",
		"Play_WG_FOL_Wagon_Water",
		"Play_WG_FOL_Wagon_Water_Out",
		"Stop_WG_FOL_Critter_Journal",
		"Stop_WG_FOL_Ferry_Lp",
		"Stop_WG_FOL_Horse_Walk_Lp",
		"Stop_WG_FOL_WagonWind_Lp",
		"Stop_WG_FOL_Wagon_Lp",
		"Stop_WG_FOL_Wagon_NPC_Lp",
		"WG_FOL_SET_Surface_Dirt",
		"WG_FOL_SET_Surface_Mud",
		"WG_FOL_SET_Surface_Sand",
		"WG_FOL_SET_Surface_Snow",
	};
	constexpr int32 EAumbraActions_FoleySortedValues[] = {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 0, 1, 2, 3};
	constexpr const char* EAumbraActions_FoleyByValue[] = {
		"WG_FOL_SET_Surface_Dirt",
		"WG_FOL_SET_Surface_Mud",
		"WG_FOL_SET_Surface_Sand",
		"WG_FOL_SET_Surface_Snow",
		"Play_WG_FOL_Animal_Bear_Attack",
		"Play_WG_FOL_Animal_Bear_Die",
		"Play_WG_FOL_Animal_Beaver_Die",
		"Play_WG_FOL_Animal_Buffalo_Die",
		"Play_WG_FOL_Animal_Buffalo_Herd_Leave",
		"Play_WG_FOL_Animal_Cattle_Herd_Leave",
		"Play_WG_FOL_Animal_Cattle_Single_Moo",
		"Play_WG_FOL_Animal_Coyote_Die",
		"Play_WG_FOL_Animal_Deer_Die",
		"Play_WG_FOL_Animal_Dog_Bark_Generic",
		"Play_WG_FOL_Animal_Dog_Bark_Happy",
		"Play_WG_FOL_Animal_Fox_Die",
		"Play_WG_FOL_Animal_Rabbit_Die",
		"Play_WG_FOL_Animal_Squirrel_Die",
		"Play_WG_FOL_CINE_Anim_Anvil_Drop",
		"Play_WG_FOL_CINE_Anim_Anvil_Grab",
		"Play_WG_FOL_CINE_Anim_Anvil_Hit",
		"Play_WG_FOL_CINE_Anim_Blower",
		"Play_WG_FOL_CINE_Anim_Camera_Flash",
		"Play_WG_FOL_CINE_Anim_Horse_Sequence",
		"Play_WG_FOL_CINE_Anim_HumanSlurp",
		"Play_WG_FOL_CINE_Anim_RailRoad_Nail_Hit",
		"Play_WG_FOL_CINE_Anim_Saw_Lp",
		"Play_WG_FOL_CINE_Anim_Saw_Stop",
		"Play_WG_FOL_CINE_Anim_Sharpening_Axe_Lp",
		"Play_WG_FOL_CINE_Anim_Sharpening_Axe_Off",
		"Play_WG_FOL_CINE_Anim_Sharpening_Axe_On",
		"Play_WG_FOL_CINE_Anim_Sharpening_Axe_Stop",
		"Play_WG_FOL_CINE_Anim_Well_Pull",
		"Play_WG_FOL_CINE_Anim_Well_Release",
		"Play_WG_FOL_Characters_BodyFall",
		"Play_WG_FOL_Characters_Footsteps",
		"Play_WG_FOL_Characters_Hit_Harris",
		"Play_WG_FOL_Critter_Encounter",
		"Play_WG_FOL_Critter_Encounter_Filla_Ma_Loo_Fly",
		"Play_WG_FOL_Critter_Encounter_Flambeau_Amber_Walk",
		"Play_WG_FOL_Critter_Encounter_Hoop_Snake_Hiss_In",
		"Play_WG_FOL_Critter_Encounter_Hoop_Snake_Hiss_Out",
		"Play_WG_FOL_Critter_Encounter_Hoop_Snake_Roll_In",
		"Play_WG_FOL_Critter_Encounter_Hoop_Snake_Roll_Out",
		"Play_WG_FOL_Critter_Encounter_Squonk_Cry",
		"Play_WG_FOL_Critter_Encounter_Squonk_Dissolve",
		"Play_WG_FOL_Critter_Journal",
		"Play_WG_FOL_Dynamite_Explosion",
		"Play_WG_FOL_Dynamite_Fuse_Burning",
		"Play_WG_FOL_Ferry_Coming",
		"Play_WG_FOL_Ferry_Lp",
		"Play_WG_FOL_Fishing_Fish_Bite",
		"Play_WG_FOL_Fishing_Fish_Nibble",
		"Play_WG_FOL_Fishing_Player_Fail",
		"Play_WG_FOL_Fishing_Player_Succeed",
		"Play_WG_FOL_Fishing_Rod_Cast",
		"Play_WG_FOL_Fishing_Rod_CastHold_Charge",
		"Play_WG_FOL_Fishing_Rod_CastHold_ChargeMax",
		"Play_WG_FOL_Fishing_Rod_CastHold_Release",
		"Play_WG_FOL_Fishing_Rod_CastHold_Start",
		"Play_WG_FOL_Fishing_Rod_Reel_In_Catch_Lp",
		"Play_WG_FOL_Fishing_Rod_Reel_In_Catch_Stop",
		"Play_WG_FOL_Fishing_Rod_Reel_In_Empty",
		"Play_WG_FOL_Fishing_Rod_Splash",
		"Play_WG_FOL_Gun_Bullet_Impact_Flesh",
		"Play_WG_FOL_Gun_Bullet_Impact_Glass",
		"Play_WG_FOL_Gun_Bullet_Impact_Ricochet",
		"Play_WG_FOL_Gun_Bullet_Impact_TinCan",
		"Play_WG_FOL_Gun_Minigame_Shot",
		"Play_WG_FOL_Gun_NoAmmo",
		"Play_WG_FOL_Gun_Reload",
		"Play_WG_FOL_Gun_Shot",
		"Play_WG_FOL_Horse_Walk_Lp",
		"Play_WG_FOL_Horse_Walk_Water_In",
		"Play_WG_FOL_Horse_Walk_Water_Out",
		"Play_WG_FOL_Pickaxe_Digging",
		"Play_WG_FOL_WagonWind_Lp",
		"Play_WG_FOL_Wagon_Break",
		"Play_WG_FOL_Wagon_Damaged",
		"Play_WG_FOL_Wagon_Drown",
		"Play_WG_FOL_Wagon_Explode",
		"Play_WG_FOL_Wagon_Hit_Obstacle",
		"Play_WG_FOL_Wagon_Lp",
		"Play_WG_FOL_Wagon_Minigame_Raft_Move",
		"Play_WG_FOL_Wagon_NPC_Lp",
		"Play_WG_FOL_Wagon_Water",
		"Play_WG_FOL_Wagon_Water_Out",
		"Stop_WG_FOL_Critter_Journal",
		"Stop_WG_FOL_Ferry_Lp",
		"Stop_WG_FOL_Horse_Walk_Lp",
		"Stop_WG_FOL_WagonWind_Lp",
		"Stop_WG_FOL_Wagon_Lp",
		"Stop_WG_FOL_Wagon_NPC_Lp",
	};
	constexpr const char* EAumbraActions_MusicSorted[] = {
		"WG_MUSIC_GALLERY_A_Whisper_Of_Winter",
		"WG_MUSIC_GALLERY_Around_The_Campfire",
		"WG_MUSIC_GALLERY_Aurum_Waves",
		"WG_MUSIC_GALLERY_Californian_Dreams",
		"WG_MUSIC_GALLERY_Horizon_Calling",
		"WG_MUSIC_GALLERY_Maroon_Skies",
		"WG_MUSIC_GALLERY_Of_The_Land",
		"WG_MUSIC_GALLERY_On_Windswept_Plains",
		"WG_MUSIC_GALLERY_Sunny_Days",
		"WG_MUSIC_GALLERY_The_Ballad_Of_Tobias_Marwick",
		"WG_MUSIC_GALLERY_The_Hope_Of_Tomorrow",
		"WG_MUSIC_GALLERY_The_Lands_Pulse",
		"WG_MUSIC_GALLERY_The_Long_Road",
		"WG_MUSIC_GALLERY_The_Trekwood",
		"WG_MUSIC_GALLERY_Trail_Of_The_Beyond",
		"WG_MUSIC_GALLERY_Trails_End",
		"WG_MUSIC_GALLERY_Two_Thousand_Miles",
		"WG_MUSIC_GALLERY_Under_The_Sun",
		"WG_MUSIC_GALLERY_Westward_Bound",
		"WG_MUSIC_GALLERY_Where_The_Heart_Is",
		"WG_MUSIC_GALLERY_Winter_Approach",
		"WG_MUSIC_Menu_ShuffleModeOff",
		"WG_MUSIC_Menu_ShuffleModeOn",
		"WG_MUSIC_Play_Accordion_Stinger",
		"WG_MUSIC_Play_Band",
		"WG_MUSIC_Play_Banjo_Stinger",
		"WG_MUSIC_Play_Bass_Stinger",
		"WG_MUSIC_Play_Fiddle_Stinger",
		"WG_MUSIC_Play_Global_Music",
		"WG_MUSIC_Play_Guitar_Stinger",
		"WG_MUSIC_Play_Party_Member_Dies",
		"WG_MUSIC_Play_Tall_Tales_Duel",
		"WG_MUSIC_Set_Accordion_Disabled",
		"WG_MUSIC_Set_Accordion_Enabled",
		"WG_MUSIC_Set_Approching_California",
		"WG_MUSIC_Set_Approching_Verdane",
		"WG_MUSIC_Set_Backing_Track_Disabled",
		"WG_MUSIC_Set_Backing_Track_Enabled",
		"WG_MUSIC_Set_Banjo_Disabled",
		"WG_MUSIC_Set_Banjo_Enabled",
		"WG_MUSIC_Set_California",
		"WG_MUSIC_Set_Cinematic_Transition",
		"WG_MUSIC_Set_Double_Bass_Disabled",
		"WG_MUSIC_Set_Double_Bass_Enabled",
		"WG_MUSIC_Set_Event",
		"WG_MUSIC_Set_Fiddle_Disabled",
		"WG_MUSIC_Set_Fiddle_Enabled",
		"WG_MUSIC_Set_Frail_Monument",
		"WG_MUSIC_Set_Frail_Monument_Grave",
		"WG_MUSIC_Set_Game_Over",
		"WG_MUSIC_Set_Guitar_Disabled",
		"WG_MUSIC_Set_Guitar_Enabled",
		"WG_MUSIC_Set_Gunslinger",
		"WG_MUSIC_Set_Location",
		"WG_MUSIC_Set_Location_Cinematic",
		"WG_MUSIC_Set_Lost_Hollow",
		"WG_MUSIC_Set_Main_Menu",
		"WG_MUSIC_Set_Map_Transition",
		"WG_MUSIC_Set_Meteorite_Hunt",
		"WG_MUSIC_Set_Minigame_Fishing",
		"WG_MUSIC_Set_Minigame_Fishing_Outro",
		"WG_MUSIC_Set_Minigame_Hunt",
		"WG_MUSIC_Set_Minigame_Hunt_Outro",
		"WG_MUSIC_Set_Minigame_Meteorite_Hunt",
		"WG_MUSIC_Set_Minigame_Meteorite_Hunt_Outro",
		"WG_MUSIC_Set_Minigame_River_Raft",
		"WG_MUSIC_Set_Minigame_River_Raft_Outro",
		"WG_MUSIC_Set_Native_American",
		"WG_MUSIC_Set_Non_Native_American",
		"WG_MUSIC_Set_PauseMenu_Global",
		"WG_MUSIC_Set_PauseMenu_Map",
		"WG_MUSIC_Set_Preparation",
		"WG_MUSIC_Set_Reaching_California",
		"WG_MUSIC_Set_Reaching_Verdane",
		"WG_MUSIC_Set_Score_Screen",
		"WG_MUSIC_Set_The_Inventor",
		"WG_MUSIC_Set_Travel",
		"WG_MUSIC_Set_Verdane_Dragoons",
		"WG_MUSIC_Set_Win",
		"WG_MUSIC_Set_Year_Change",
		"WG_MUSIC_Stop_Global_Music",
	};
	constexpr int32 EAumbraActions_MusicSortedValues[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 70, 71, 72, 73, 74, 75, 76, 77, 69, 78, 79, 80};
	constexpr const char* EAumbraActions_MusicByValue[] = {
		"WG_MUSIC_GALLERY_A_Whisper_Of_Winter",
		"WG_MUSIC_GALLERY_Around_The_Campfire",
		"WG_MUSIC_GALLERY_Aurum_Waves",
		"WG_MUSIC_GALLERY_Californian_Dreams",
		"WG_MUSIC_GALLERY_Horizon_Calling",
		"WG_MUSIC_GALLERY_Maroon_Skies",
		"WG_MUSIC_GALLERY_Of_The_Land",
		"WG_MUSIC_GALLERY_On_Windswept_Plains",
		"WG_MUSIC_GALLERY_Sunny_Days",
		"WG_MUSIC_GALLERY_The_Ballad_Of_Tobias_Marwick",
		"WG_MUSIC_GALLERY_The_Hope_Of_Tomorrow",
		"WG_MUSIC_GALLERY_The_Lands_Pulse",
		"WG_MUSIC_GALLERY_The_Long_Road",
		"WG_MUSIC_GALLERY_The_Trekwood",
		"WG_MUSIC_GALLERY_Trail_Of_The_Beyond",
		"WG_MUSIC_GALLERY_Trails_End",
		"WG_MUSIC_GALLERY_Two_Thousand_Miles",
		"WG_MUSIC_GALLERY_Under_The_Sun",
		"WG_MUSIC_GALLERY_Westward_Bound",
		"WG_MUSIC_GALLERY_Where_The_Heart_Is",
		"WG_MUSIC_GALLERY_Winter_Approach",
		"WG_MUSIC_Menu_ShuffleModeOff",
		"WG_MUSIC_Menu_ShuffleModeOn",
		"WG_MUSIC_Play_Accordion_Stinger",
		"WG_MUSIC_Play_Band",
		"WG_MUSIC_Play_Banjo_Stinger",
		"WG_MUSIC_Play_Bass_Stinger",
		"WG_MUSIC_Play_Fiddle_Stinger",
		"WG_MUSIC_Play_Global_Music",
		"WG_MUSIC_Play_Guitar_Stinger",
		"WG_MUSIC_Play_Party_Member_Dies",
		"WG_MUSIC_Play_Tall_Tales_Duel",
		"WG_MUSIC_Set_Accordion_Disabled",
		"WG_MUSIC_Set_Accordion_Enabled",
		"WG_MUSIC_Set_Approching_California",
		"WG_MUSIC_Set_Approching_Verdane",
		"WG_MUSIC_Set_Backing_Track_Disabled",
		"WG_MUSIC_Set_Backing_Track_Enabled",
		"WG_MUSIC_Set_Banjo_Disabled",
		"WG_MUSIC_Set_Banjo_Enabled",
		"WG_MUSIC_Set_California",
		"WG_MUSIC_Set_Cinematic_Transition",
		"WG_MUSIC_Set_Double_Bass_Disabled",
		"WG_MUSIC_Set_Double_Bass_Enabled",
		"WG_MUSIC_Set_Event",
		"WG_MUSIC_Set_Fiddle_Disabled",
		"WG_MUSIC_Set_Fiddle_Enabled",
		"WG_MUSIC_Set_Frail_Monument",
		"WG_MUSIC_Set_Frail_Monument_Grave",
		"WG_MUSIC_Set_Game_Over",
		"WG_MUSIC_Set_Guitar_Disabled",
		"WG_MUSIC_Set_Guitar_Enabled",
		"WG_MUSIC_Set_Gunslinger",
		"WG_MUSIC_Set_Location",
		"WG_MUSIC_Set_Location_Cinematic",
		"WG_MUSIC_Set_Lost_Hollow",
		"WG_MUSIC_Set_Main_Menu",
		"WG_MUSIC_Set_Map_Transition",
		"WG_MUSIC_Set_Meteorite_Hunt",
		"WG_MUSIC_Set_Minigame_Fishing",
		"WG_MUSIC_Set_Minigame_Fishing_Outro",
		"WG_MUSIC_Set_Minigame_Hunt",
		"WG_MUSIC_Set_Minigame_Hunt_Outro",
		"WG_MUSIC_Set_Minigame_Meteorite_Hunt",
		"WG_MUSIC_Set_Minigame_Meteorite_Hunt_Outro",
		"WG_MUSIC_Set_Minigame_River_Raft",
		"WG_MUSIC_Set_Minigame_River_Raft_Outro",
		"WG_MUSIC_Set_Native_American",
		"WG_MUSIC_Set_Non_Native_American",
		"WG_MUSIC_Set_Verdane_Dragoons",
		"WG_MUSIC_Set_PauseMenu_Global",
		"WG_MUSIC_Set_PauseMenu_Map",
		"WG_MUSIC_Set_Preparation",
		"WG_MUSIC_Set_Reaching_California",
		"WG_MUSIC_Set_Reaching_Verdane",
		"WG_MUSIC_Set_Score_Screen",
		"WG_MUSIC_Set_The_Inventor",
		"WG_MUSIC_Set_Travel",
		"WG_MUSIC_Set_Win",
		"WG_MUSIC_Set_Year_Change",
		"WG_MUSIC_Stop_Global_Music",
	};
	constexpr const char* EAumbraActions_MusicAliasNames[] = {"WG_MUSIC_GALLERY_The_Ballad_Of_Corwin_Ashdale"};
	constexpr int32 EAumbraActions_MusicAliasValues[] = {9};
	constexpr const char* EAumbraActions_SfxSorted[] = {
		"Play_WG_SFX_Vellmark_Splash_Screen",
		"Play_WG_SFX_Vellmark_Splash_Screen_Part1",
		"Play_WG_SFX_Vellmark_Splash_Screen_Part2",
		"Stop_WG_SFX_Vellmark_Splash_Screen",
	};
	constexpr int32 EAumbraActions_SfxSortedValues[] = {0, 1, 2, 3};
	constexpr const char* EAumbraActions_SfxByValue[] = {
		"Play_WG_SFX_Vellmark_Splash_Screen",
		"Play_WG_SFX_Vellmark_Splash_Screen_Part1",
		"Play_WG_SFX_Vellmark_Splash_Screen_Part2",
		"Stop_WG_SFX_Vellmark_Splash_Screen",
	};
	constexpr const char* EAumbraActions_UISorted[] = {
		"Play_WG_UI_BlackFrame",
		"Play_WG_UI_Critter_Journal",
		"Play_WG_UI_IG_Departure_Intro",
		"Play_WG_UI_IG_Departure_Outro",
		"Play_WG_UI_IG_Departure_Select_Generic",
		"Play_WG_UI_IG_Departure_Select_Location",
		"Play_WG_UI_IG_Event_Campsite_Leave",
		"Play_WG_UI_IG_Event_Campsite_Set_Up",
		"Play_WG_UI_IG_Event_Failed",
		"Play_WG_UI_IG_Event_Fishing_Succeed",
		"Play_WG_UI_IG_Event_FrailMonument_Mary_Giggling",
		"Play_WG_UI_IG_Event_Hunt_GetDressed",
		"Play_WG_UI_IG_Event_Injury_Heal",
		"Play_WG_UI_IG_Event_Inventor_Falls",
		"Play_WG_UI_IG_Event_Inventor_Hammer_Hit",
		"Play_WG_UI_IG_Event_Inventor_Tornado",
		"Play_WG_UI_IG_Event_NatureGift_Gold_Fall",
		"Play_WG_UI_IG_Event_Outro",
		"Play_WG_UI_IG_Event_Ressources_Collect",
		"Play_WG_UI_IG_Event_Salvage_Add_Survivor",
		"Play_WG_UI_IG_Event_Salvage_Failed",
		"Play_WG_UI_IG_Event_Salvage_Remove_Survivor",
		"Play_WG_UI_IG_Event_Salvage_Succeed",
		"Play_WG_UI_IG_Event_Select_Confirmed",
		"Play_WG_UI_IG_Event_Select_Generic",
		"Play_WG_UI_IG_Event_ShinyThings_Crow",
		"Play_WG_UI_IG_Event_Suceed",
		"Play_WG_UI_IG_Event_Wagon_Issues_Repair",
		"Play_WG_UI_IG_Feedback_Crowd_Loud",
		"Play_WG_UI_IG_Feedback_Crowd_Moderate",
		"Play_WG_UI_IG_Feedback_Crowd_Soft",
		"Play_WG_UI_IG_Feedback_Energy_Down",
		"Play_WG_UI_IG_Feedback_Energy_Up",
		"Play_WG_UI_IG_Feedback_Gold_Fever",
		"Play_WG_UI_IG_Feedback_Gold_Gain",
		"Play_WG_UI_IG_Feedback_Health_Status",
		"Play_WG_UI_IG_Feedback_Health_Status_Cured",
		"Play_WG_UI_IG_Feedback_Objective_Complete",
		"Play_WG_UI_IG_Feedback_Smokey_Status",
		"Play_WG_UI_IG_LocationMenu_Depart_Confirmed",
		"Play_WG_UI_IG_LocationMenu_Depart_Hold",
		"Play_WG_UI_IG_LocationMenu_Intro",
		"Play_WG_UI_IG_MAP_Back",
		"Play_WG_UI_IG_MAP_BlueFlash_Lp",
		"Play_WG_UI_IG_MAP_GreenFlash_Lp",
		"Play_WG_UI_IG_MAP_Select_Location",
		"Play_WG_UI_IG_MAP_Select_Travel",
		"Play_WG_UI_IG_Minigame_Fishing_BasicFish",
		"Play_WG_UI_IG_Minigame_Fishing_GoldenFish",
		"Play_WG_UI_IG_Minigame_Fishing_ScoreModifier_Increase",
		"Play_WG_UI_IG_Minigame_Hunt_Counter_End",
		"Play_WG_UI_IG_Minigame_Hunt_Counter_Food_End",
		"Play_WG_UI_IG_Minigame_Hunt_Counter_Food_Lp",
		"Play_WG_UI_IG_Minigame_Hunt_Counter_Start",
		"Play_WG_UI_IG_Minigame_Hunt_Transition_In",
		"Play_WG_UI_IG_Minigame_Raft_Score_Final",
		"Play_WG_UI_IG_Minigame_Raft_Score_Multiplier_Up",
		"Play_WG_UI_IG_Skill_Check_Fail",
		"Play_WG_UI_IG_Skill_Check_Fail_Reveal",
		"Play_WG_UI_IG_Skill_Check_Pass",
		"Play_WG_UI_IG_Skill_Check_Pass_Reveal",
		"Play_WG_UI_IG_Text_Keyword",
		"Play_WG_UI_IG_Text_Tap_End",
		"Play_WG_UI_IG_Text_Tap_Generic",
		"Play_WG_UI_IG_Text_Typing_Lp",
		"Play_WG_UI_IG_Travel_Item_Fall_Generic",
		"Play_WG_UI_IG_Travel_Item_Fall_Specific_Accordion",
		"Play_WG_UI_IG_Travel_Item_Fall_Specific_Banjo",
		"Play_WG_UI_IG_Travel_Item_Fall_Specific_DoubleBass",
		"Play_WG_UI_IG_Travel_Item_Fall_Specific_Fiddle",
		"Play_WG_UI_IG_Travel_Item_Fall_Specific_Guitar",
		"Play_WG_UI_IG_Travel_Regenerate_Stat",
		"Play_WG_UI_IG_Travel_Roll_Characters",
		"Play_WG_UI_IG_Travel_Scroll_Characters",
		"Play_WG_UI_IG_Travel_Select_Exit",
		"Play_WG_UI_IG_Travel_Select_Generic",
		"Play_WG_UI_IG_Travel_Switch_Tab",
		"Play_WG_UI_IG_Travel_Switch_Tab_Characters",
		"Play_WG_UI_IG_Travel_Switch_Tab_Guide",
		"Play_WG_UI_IG_Travel_Switch_Tab_Inventory",
		"Play_WG_UI_IG_Travel_Switch_Tab_Map",
		"Play_WG_UI_IG_Travel_Time_FoodCounter",
		"Play_WG_UI_IG_Travel_Time_Intro",
		"Play_WG_UI_IG_Travel_Time_Outro",
		"Play_WG_UI_IG_Travel_Time_Split",
		"Play_WG_UI_IG_Travel_Time_Switch",
		"Play_WG_UI_IG_XP_Gain_High",
		"Play_WG_UI_IG_XP_Gain_Low",
		"Play_WG_UI_IG_XP_Notification",
		"Play_WG_UI_MENU_CINE_Congratulations",
		"Play_WG_UI_MENU_CINE_Continue",
		"Play_WG_UI_MENU_CINE_CurrentScore",
		"Play_WG_UI_MENU_CINE_Outro",
		"Play_WG_UI_MENU_CINE_Reaching_Verdane",
		"Play_WG_UI_MENU_CINE_Total",
		"Play_WG_UI_MENU_CINE_TravelBonus_Added",
		"Play_WG_UI_MENU_CINE_TravelBonus_Appear",
		"Play_WG_UI_MENU_PREPA_Characters_End_Selection",
		"Play_WG_UI_MENU_PREPA_Characters_Rename_Canceled",
		"Play_WG_UI_MENU_PREPA_Characters_Rename_Confirmed",
		"Play_WG_UI_MENU_PREPA_Characters_Rename_Confirmed_All",
		"Play_WG_UI_MENU_PREPA_Characters_Rename_Select",
		"Play_WG_UI_MENU_PREPA_Characters_Select",
		"Play_WG_UI_MENU_PREPA_Characters_Whoosh",
		"Play_WG_UI_MENU_PREPA_Shop_Add_To_Wagon",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Accordion",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Axle",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Banjo",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Book",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Bullets",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Clothes",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Coffee",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Coin",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_DoubleBass",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Fiddle",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Flour",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Fodder",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Grease",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Guitar",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Gun",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Harmonica",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_HerbalRemedy",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Knife",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Meat",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Medicine",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Meteor",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_PartyMember",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Pelt",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Toolbox",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Trap",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Wheel",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Yoke",
		"Play_WG_UI_MENU_PREPA_Shop_Intro",
		"Play_WG_UI_MENU_PREPA_Shop_Pay",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Accordion",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Axle",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Banjo",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Book",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Bullets",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Clothes",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Coffee",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Coin",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_DoubleBass",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Fiddle",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Flour",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Fodder",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Grease",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Guitar",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Gun",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Harmonica",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_HerbalRemedy",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Knife",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Meat",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Medicine",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Meteor",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_PartyMember",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Pelt",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Toolbox",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Trap",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Wheel",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Yoke",
		"Play_WG_UI_MENU_PREPA_Shop_Rotate",
		"Play_WG_UI_MENU_PREPA_Shop_Select_Checkout",
		"Play_WG_UI_MENU_PREPA_Shop_Select_Continue_Purchase",
		"Play_WG_UI_MENU_PREPA_Shop_Select_Wagon",
		"Play_WG_UI_MENU_PREPA_Shop_Switch_Tab",
		"Play_WG_UI_MENU_SCORE_Confirm_Generic",
		"Play_WG_UI_MENU_SCORE_Edit",
		"Play_WG_UI_MENU_SCORE_GameOver_Intro",
		"Play_WG_UI_MENU_SCORE_GraveStone",
		"Play_WG_UI_MENU_SCORE_GuideBookChallenges_Confirmed",
		"Play_WG_UI_MENU_SCORE_Modifier_Score",
		"Play_WG_UI_MENU_SCORE_Modifier_XP",
		"Play_WG_UI_MENU_SCORE_NewBest",
		"Play_WG_UI_MENU_SCORE_Recap_City_Reached",
		"Play_WG_UI_MENU_SCORE_Recap_End",
		"Play_WG_UI_MENU_SCORE_Recap_Miles_Lp",
		"Play_WG_UI_MENU_SCORE_Result_Unlock",
		"Play_WG_UI_MENU_SCORE_Result_Unlock_Whoosh",
		"Play_WG_UI_MENU_SCORE_Total_Generic",
		"Play_WG_UI_MENU_SCORE_Total_XP",
		"Play_WG_UI_MENU_SCORE_Trophy_Complete",
		"Play_WG_UI_MENU_SCORE_Trophy_Counter_Lp",
		"Play_WG_UI_MENU_SCORE_Trophy_Counter_Stop",
		"Play_WG_UI_MENU_TITLE_Back",
		"Play_WG_UI_MENU_TITLE_Select",
		"Play_WG_UI_MENU_TITLE_Select_Transition",
		"Play_WG_UI_MENU_TITLE_Transition_Choose_Game",
		"Play_WG_UI_MENU_TITLE_Transition_Down",
		"Play_WG_UI_MENU_TITLE_Transition_UI",
		"Play_WG_UI_MENU_TITLE_Transition_Up",
		"Play_WG_UI_MENU_TITLE_Transition_Zoom_In",
		"Play_WG_UI_MENU_Year_Change",
		"Play_WG_UI_Transition_Entering_Cine",
		"Play_WG_UI_Whoosh_Transitions",
		"Stop_WG_UI_Critter_Journal",
		"Stop_WG_UI_IG_LocationMenu_Depart_Hold",
		"Stop_WG_UI_IG_MAP_BlueFlash_Lp",
		"Stop_WG_UI_IG_MAP_GreenFlash_Lp",
		"Stop_WG_UI_IG_Text_Typing_Lp",
		"WG_UI_SET_Critter_Journal_Belled_Buzzard",
		"WG_UI_SET_Critter_Journal_Cactus_Cat",
		"WG_UI_SET_Critter_Journal_Dungavenhooter",
		"WG_UI_SET_Critter_Journal_Filla_Ma_Loo",
		"WG_UI_SET_Critter_Journal_Flambeau_Amber",
		"WG_UI_SET_Critter_Journal_Fur_Bearing_Trout",
		"WG_UI_SET_Critter_Journal_Gillygaloo",
		"WG_UI_SET_Critter_Journal_Hodag",
		"WG_UI_SET_Critter_Journal_Hoop_Snake",
		"WG_UI_SET_Critter_Journal_Hugag",
		"WG_UI_SET_Critter_Journal_Jackalope",
		"WG_UI_SET_Critter_Journal_Joint_Snake",
		"WG_UI_SET_Critter_Journal_Snipe",
		"WG_UI_SET_Critter_Journal_Squonk",
		"WG_UI_SET_Critter_Journal_Upland_Trout",
		"WG_UI_SET_Critter_Journal_Whirligig_Fish",
	};
	constexpr int32 EAumbraActions_UISortedValues[] = {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145, 146, 147, 148, 149, 150, 151, 152, 153, 154, 155, 156, 157, 158, 159, 160, 161, 162, 163, 164, 165, 166, 167, 168, 169, 170, 171, 172, 173, 174, 175, 176, 177, 178, 179, 180, 181, 182, 183, 184, 185, 186, 187, 188, 189, 190, 191, 192, 193, 194, 195, 196, 197, 198, 199, 200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
	constexpr const char* EAumbraActions_UIByValue[] = {
		"WG_UI_SET_Critter_Journal_Belled_Buzzard",
		"WG_UI_SET_Critter_Journal_Cactus_Cat",
		"WG_UI_SET_Critter_Journal_Dungavenhooter",
		"WG_UI_SET_Critter_Journal_Filla_Ma_Loo",
		"WG_UI_SET_Critter_Journal_Flambeau_Amber",
		"WG_UI_SET_Critter_Journal_Fur_Bearing_Trout",
		"WG_UI_SET_Critter_Journal_Gillygaloo",
		"WG_UI_SET_Critter_Journal_Hodag",
		"WG_UI_SET_Critter_Journal_Hoop_Snake",
		"WG_UI_SET_Critter_Journal_Hugag",
		"WG_UI_SET_Critter_Journal_Jackalope",
		"WG_UI_SET_Critter_Journal_Joint_Snake",
		"WG_UI_SET_Critter_Journal_Snipe",
		"WG_UI_SET_Critter_Journal_Squonk",
		"WG_UI_SET_Critter_Journal_Upland_Trout",
		"WG_UI_SET_Critter_Journal_Whirligig_Fish",
		"Play_WG_UI_BlackFrame",
		"Play_WG_UI_Critter_Journal",
		"Play_WG_UI_IG_Departure_Intro",
		"Play_WG_UI_IG_Departure_Outro",
		"Play_WG_UI_IG_Departure_Select_Generic",
		"Play_WG_UI_IG_Departure_Select_Location",
		"Play_WG_UI_IG_Event_Campsite_Leave",
		"Play_WG_UI_IG_Event_Campsite_Set_Up",
		"Play_WG_UI_IG_Event_Failed",
		"Play_WG_UI_IG_Event_Fishing_Succeed",
		"Play_WG_UI_IG_Event_FrailMonument_Mary_Giggling",
		"Play_WG_UI_IG_Event_Hunt_GetDressed",
		"Play_WG_UI_IG_Event_Injury_Heal",
		"Play_WG_UI_IG_Event_Inventor_Falls",
		"Play_WG_UI_IG_Event_Inventor_Hammer_Hit",
		"Play_WG_UI_IG_Event_Inventor_Tornado",
		"Play_WG_UI_IG_Event_NatureGift_Gold_Fall",
		"Play_WG_UI_IG_Event_Outro",
		"Play_WG_UI_IG_Event_Ressources_Collect",
		"Play_WG_UI_IG_Event_Salvage_Add_Survivor",
		"Play_WG_UI_IG_Event_Salvage_Failed",
		"Play_WG_UI_IG_Event_Salvage_Remove_Survivor",
		"Play_WG_UI_IG_Event_Salvage_Succeed",
		"Play_WG_UI_IG_Event_Select_Confirmed",
		"Play_WG_UI_IG_Event_Select_Generic",
		"Play_WG_UI_IG_Event_ShinyThings_Crow",
		"Play_WG_UI_IG_Event_Suceed",
		"Play_WG_UI_IG_Event_Wagon_Issues_Repair",
		"Play_WG_UI_IG_Feedback_Crowd_Loud",
		"Play_WG_UI_IG_Feedback_Crowd_Moderate",
		"Play_WG_UI_IG_Feedback_Crowd_Soft",
		"Play_WG_UI_IG_Feedback_Energy_Down",
		"Play_WG_UI_IG_Feedback_Energy_Up",
		"Play_WG_UI_IG_Feedback_Gold_Fever",
		"Play_WG_UI_IG_Feedback_Gold_Gain",
		"Play_WG_UI_IG_Feedback_Health_Status",
		"Play_WG_UI_IG_Feedback_Health_Status_Cured",
		"Play_WG_UI_IG_Feedback_Objective_Complete",
		"Play_WG_UI_IG_Feedback_Smokey_Status",
		"Play_WG_UI_IG_LocationMenu_Depart_Confirmed",
		"Play_WG_UI_IG_LocationMenu_Depart_Hold",
		"Play_WG_UI_IG_LocationMenu_Intro",
		"Play_WG_UI_IG_MAP_Back",
		"Play_WG_UI_IG_MAP_BlueFlash_Lp",
		"Play_WG_UI_IG_MAP_GreenFlash_Lp",
		"Play_WG_UI_IG_MAP_Select_Location",
		"Play_WG_UI_IG_MAP_Select_Travel",
		"Play_WG_UI_IG_Minigame_Fishing_BasicFish",
		"Play_WG_UI_IG_Minigame_Fishing_GoldenFish",
		"Play_WG_UI_IG_Minigame_Fishing_ScoreModifier_Increase",
		"Play_WG_UI_IG_Minigame_Hunt_Counter_End",
		"Play_WG_UI_IG_Minigame_Hunt_Counter_Food_End",
		"Play_WG_UI_IG_Minigame_Hunt_Counter_Food_Lp",
		"Play_WG_UI_IG_Minigame_Hunt_Counter_Start",
		"Play_WG_UI_IG_Minigame_Hunt_Transition_In",
		"Play_WG_UI_IG_Minigame_Raft_Score_Final",
		"Play_WG_UI_IG_Minigame_Raft_Score_Multiplier_Up",
		"Play_WG_UI_IG_Skill_Check_Fail",
		"Play_WG_UI_IG_Skill_Check_Fail_Reveal",
		"Play_WG_UI_IG_Skill_Check_Pass",
		"Play_WG_UI_IG_Skill_Check_Pass_Reveal",
		"Play_WG_UI_IG_Text_Keyword",
		"Play_WG_UI_IG_Text_Tap_End",
		"Play_WG_UI_IG_Text_Tap_Generic",
		"Play_WG_UI_IG_Text_Typing_Lp",
		"Play_WG_UI_IG_Travel_Item_Fall_Generic",
		"Play_WG_UI_IG_Travel_Item_Fall_Specific_Accordion",
		"Play_WG_UI_IG_Travel_Item_Fall_Specific_Banjo",
		"Play_WG_UI_IG_Travel_Item_Fall_Specific_DoubleBass",
		"Play_WG_UI_IG_Travel_Item_Fall_Specific_Fiddle",
		"Play_WG_UI_IG_Travel_Item_Fall_Specific_Guitar",
		"Play_WG_UI_IG_Travel_Regenerate_Stat",
		"Play_WG_UI_IG_Travel_Roll_Characters",
		"Play_WG_UI_IG_Travel_Scroll_Characters",
		"Play_WG_UI_IG_Travel_Select_Exit",
		"Play_WG_UI_IG_Travel_Select_Generic",
		"Play_WG_UI_IG_Travel_Switch_Tab",
		"Play_WG_UI_IG_Travel_Switch_Tab_Characters",
		"Play_WG_UI_IG_Travel_Switch_Tab_Guide",
		"Play_WG_UI_IG_Travel_Switch_Tab_Inventory",
		"Play_WG_UI_IG_Travel_Switch_Tab_Map",
		"Play_WG_UI_IG_Travel_Time_FoodCounter",
		"Play_WG_UI_IG_Travel_Time_Intro",
		"Play_WG_UI_IG_Travel_Time_Outro",
		"Play_WG_UI_IG_Travel_Time_Split",
		"Play_WG_UI_IG_Travel_Time_Switch",
		"Play_WG_UI_IG_XP_Gain_High",
		"Play_WG_UI_IG_XP_Gain_Low",
		"Play_WG_UI_IG_XP_Notification",
		"Play_WG_UI_MENU_CINE_Congratulations",
		"Play_WG_UI_MENU_CINE_Continue",
		"Play_WG_UI_MENU_CINE_CurrentScore",
		"Play_WG_UI_MENU_CINE_Outro",
		"Play_WG_UI_MENU_CINE_Reaching_Verdane",
		"Play_WG_UI_MENU_CINE_Total",
		"Play_WG_UI_MENU_CINE_TravelBonus_Added",
		"Play_WG_UI_MENU_CINE_TravelBonus_Appear",
		"Play_WG_UI_MENU_PREPA_Characters_End_Selection",
		"Play_WG_UI_MENU_PREPA_Characters_Rename_Canceled",
		"Play_WG_UI_MENU_PREPA_Characters_Rename_Confirmed",
		"Play_WG_UI_MENU_PREPA_Characters_Rename_Confirmed_All",
		"Play_WG_UI_MENU_PREPA_Characters_Rename_Select",
		"Play_WG_UI_MENU_PREPA_Characters_Select",
		"Play_WG_UI_MENU_PREPA_Characters_Whoosh",
		"Play_WG_UI_MENU_PREPA_Shop_Add_To_Wagon",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Accordion",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Axle",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Banjo",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Book",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Bullets",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Clothes",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Coffee",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Coin",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_DoubleBass",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Fiddle",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Flour",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Fodder",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Grease",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Guitar",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Gun",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Harmonica",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_HerbalRemedy",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Knife",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Meat",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Medicine",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Meteor",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_PartyMember",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Pelt",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Toolbox",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Trap",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Wheel",
		"Play_WG_UI_MENU_PREPA_Shop_Drop_Yoke",
		"Play_WG_UI_MENU_PREPA_Shop_Intro",
		"Play_WG_UI_MENU_PREPA_Shop_Pay",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Accordion",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Axle",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Banjo",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Book",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Bullets",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Clothes",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Coffee",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Coin",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_DoubleBass",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Fiddle",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Flour",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Fodder",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Grease",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Guitar",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Gun",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Harmonica",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_HerbalRemedy",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Knife",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Meat",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Medicine",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Meteor",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_PartyMember",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Pelt",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Toolbox",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Trap",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Wheel",
		"Play_WG_UI_MENU_PREPA_Shop_PickUp_Yoke",
		"Play_WG_UI_MENU_PREPA_Shop_Rotate",
		"Play_WG_UI_MENU_PREPA_Shop_Select_Checkout",
		"Play_WG_UI_MENU_PREPA_Shop_Select_Continue_Purchase",
		"Play_WG_UI_MENU_PREPA_Shop_Select_Wagon",
		"Play_WG_UI_MENU_PREPA_Shop_Switch_Tab",
		"Play_WG_UI_MENU_SCORE_Confirm_Generic",
		"Play_WG_UI_MENU_SCORE_Edit",
		"Play_WG_UI_MENU_SCORE_GameOver_Intro",
		"Play_WG_UI_MENU_SCORE_GraveStone",
		"Play_WG_UI_MENU_SCORE_GuideBookChallenges_Confirmed",
		"Play_WG_UI_MENU_SCORE_Modifier_Score",
		"Play_WG_UI_MENU_SCORE_Modifier_XP",
		"Play_WG_UI_MENU_SCORE_NewBest",
		"Play_WG_UI_MENU_SCORE_Recap_City_Reached",
		"Play_WG_UI_MENU_SCORE_Recap_End",
		"Play_WG_UI_MENU_SCORE_Recap_Miles_Lp",
		"Play_WG_UI_MENU_SCORE_Result_Unlock",
		"Play_WG_UI_MENU_SCORE_Result_Unlock_Whoosh",
		"Play_WG_UI_MENU_SCORE_Total_Generic",
		"Play_WG_UI_MENU_SCORE_Total_XP",
		"Play_WG_UI_MENU_SCORE_Trophy_Complete",
		"Play_WG_UI_MENU_SCORE_Trophy_Counter_Lp",
		"Play_WG_UI_MENU_SCORE_Trophy_Counter_Stop",
		"Play_WG_UI_MENU_TITLE_Back",
		"Play_WG_UI_MENU_TITLE_Select",
		"Play_WG_UI_MENU_TITLE_Select_Transition",
		"Play_WG_UI_MENU_TITLE_Transition_Choose_Game",
		"Play_WG_UI_MENU_TITLE_Transition_Down",
		"Play_WG_UI_MENU_TITLE_Transition_UI",
		"Play_WG_UI_MENU_TITLE_Transition_Up",
		"Play_WG_UI_MENU_TITLE_Transition_Zoom_In",
		"Play_WG_UI_MENU_Year_Change",
		"Play_WG_UI_Transition_Entering_Cine",
		"Play_WG_UI_Whoosh_Transitions",
		"Stop_WG_UI_Critter_Journal",
		"Stop_WG_UI_IG_LocationMenu_Depart_Hold",
		"Stop_WG_UI_IG_MAP_BlueFlash_Lp",
		"Stop_WG_UI_IG_MAP_GreenFlash_Lp",
		"Stop_WG_UI_IG_Text_Typing_Lp",
	};
	constexpr const char* EBreakDownSorted[] = {
		"Fire",
		"KaboomFire",
		"NoOxen",
		"None",
		"WagonAxle",
		"WagonTongue",
		"WagonWheel",
	};
	constexpr int32 EBreakDownSortedValues[] = {5, 6, 4, 0, 3, 2, 1};
	constexpr const char* EBreakDownByValue[] = {
		"None",
		"WagonWheel",
		"WagonTongue",
		"WagonAxle",
		"NoOxen",
		"Fire",
		"KaboomFire",
	};
	constexpr const char* ECameraEasingSorted[] = {
		"EaseIn",
		"EaseInOut",
		"EaseOut",
		"Linear",
	};
	constexpr int32 ECameraEasingSortedValues[] = {1, 3, 2, 0};
	constexpr const char* ECameraEasingByValue[] = {
		"Linear",
		"EaseIn",
		"EaseOut",
		"EaseInOut",
	};
	constexpr const char* ECameraShakeTypeSorted[] = {
		"Heavy",
		"Light",
		"Medium",
		"None",
	};
	constexpr int32 ECameraShakeTypeSortedValues[] = {3, 1, 2, 0};
	constexpr const char* ECameraShakeTypeByValue[] = {
		"None",
		"Light",
		"Medium",
		"Heavy",
	};
	constexpr const char* ECategoryInfluenceComparatorsSorted[] = {
		"Equal",
		"Greater",
		"GreaterOrEqual",
		"Less",
		"LessOrEqual",
		"NotEqual",
		"SubtractFromReference",
		"SubtractReference",
	};
	constexpr int32 ECategoryInfluenceComparatorsSortedValues[] = {0, 4, 5, 2, 3, 1, 7, 6};
	constexpr const char* ECategoryInfluenceComparatorsByValue[] = {
		"Equal",
		"NotEqual",
		"Less",
		"LessOrEqual",
		"Greater",
		"GreaterOrEqual",
		"SubtractReference",
		"SubtractFromReference",
	};
	constexpr const char* ECategoryInfluencesSorted[] = {
		"AlwaysOne",
		"AverageMorale",
		"DaysAheadOfSchedule",
		"DaysBrokenDown",
		"DaysOfFoodLeft",
		"DaysStarving",
		"DaysUntilWinter",
		"DeadPartyMembers",
		"Difficulty",
		"ExhaustedOxen",
		"FoodAmount",
		"HealthyOxen",
		"HealthyPartyMembers",
		"HighestMorale",
		"Illnesses",
		"InjuredPartyMembers",
		"LowestMorale",
		"OxenCount",
	};
	constexpr int32 ECategoryInfluencesSortedValues[] = {13, 12, 0, 16, 2, 14, 15, 1, 17, 7, 3, 8, 4, 10, 6, 5, 11, 9};
	constexpr const char* ECategoryInfluencesByValue[] = {
		"DaysAheadOfSchedule",
		"DeadPartyMembers",
		"DaysOfFoodLeft",
		"FoodAmount",
		"HealthyPartyMembers",
		"InjuredPartyMembers",
		"Illnesses",
		"ExhaustedOxen",
		"HealthyOxen",
		"OxenCount",
		"HighestMorale",
		"LowestMorale",
		"AverageMorale",
		"AlwaysOne",
		"DaysStarving",
		"DaysUntilWinter",
		"DaysBrokenDown",
		"Difficulty",
	};
	constexpr const char* ECharacterActionSorted[] = {
		"Fall_Down",
	};
	constexpr int32 ECharacterActionSortedValues[] = {0};
	constexpr const char* ECharacterActionByValue[] = {
		"Fall_Down",
	};
	constexpr const char* ECollectableAnimalSpawnTimeSorted[] = {
		"Any",
		"Day",
		"Night",
	};
	constexpr int32 ECollectableAnimalSpawnTimeSortedValues[] = {0, 1, 2};
	constexpr const char* ECollectableAnimalSpawnTimeByValue[] = {
		"Any",
		"Day",
		"Night",
	};
	constexpr const char* EContractBountyConditionTypeSorted[] = {
		"DontBeAffectedByDiseaseStatusAtTheEnd",
		"DontLetGetDiseaseStatus",
		"DontLetStatDropBelowX",
		"FinishContractWithXPartyType",
		"GetXScoreAtTheEndType",
		"HaveXNumOfItemByTheEnd",
		"HuntingConditionDontMissAny",
		"HuntingConditionDontMissX",
		"HuntingConditionDontShootMoreThanX",
		"None",
		"RaftingDontHitObstacleForXAfterStart",
		"RaftingDontHitObstacleOftenThanX",
		"RaftingProlongXScoreModifierForY",
		"RaftingReachTheTargetScoreHavingXLivesLeft",
		"RetainPartyStatAtMaximumAtTheEnd",
		"SuccessfullyFinishedContractType",
	};
	constexpr int32 EContractBountyConditionTypeSortedValues[] = {12, 15, 4, 9, 8, 10, 2, 3, 13, 0, 6, 5, 7, 14, 11, 1};
	constexpr const char* EContractBountyConditionTypeByValue[] = {
		"None",
		"SuccessfullyFinishedContractType",
		"HuntingConditionDontMissAny",
		"HuntingConditionDontMissX",
		"DontLetStatDropBelowX",
		"RaftingDontHitObstacleOftenThanX",
		"RaftingDontHitObstacleForXAfterStart",
		"RaftingProlongXScoreModifierForY",
		"GetXScoreAtTheEndType",
		"FinishContractWithXPartyType",
		"HaveXNumOfItemByTheEnd",
		"RetainPartyStatAtMaximumAtTheEnd",
		"DontBeAffectedByDiseaseStatusAtTheEnd",
		"HuntingConditionDontShootMoreThanX",
		"RaftingReachTheTargetScoreHavingXLivesLeft",
		"DontLetGetDiseaseStatus",
	};
	constexpr const char* EContractModifierTypeSorted[] = {
		"AddUndiscardedItem",
		"AllStatsStartAt",
		"AllowedPaceTypes",
		"BreakdownWagon",
		"ChangeItemAmountPerDay",
		"CollectableAnimalSpawnRatePercentage",
		"CountOnlyScoreType",
		"DailyStatAdjust",
		"Deprecated",
		"DisableAchivement",
		"DisableLocationTrade",
		"DisableRationType",
		"DisableStatDecreases",
		"DisableStatIncreases",
		"DisableStatusEffect",
		"DisableWagonBreakdowns",
		"DisableWagonDamage",
		"EventVisualSpawnOnly",
		"ForceWagon",
		"ForceWeather",
		"HuntingAnimalScalePercentage",
		"HuntingAnimalSpawnRate",
		"HuntingAnimalSpeedPercentage",
		"HuntingAnimalsDieOnTouch",
		"HuntingAnimalsFleeAfterShot",
		"HuntingAnimalsImmuneToBullets",
		"HuntingBulletRichochet",
		"HuntingGunfirePushBack",
		"HuntingInfiniteAmmo",
		"HuntingManualMeatCollection",
		"HuntingMeatScale",
		"HuntingPeltScale",
		"HuntingPiercingBullets",
		"HuntingReverseMovement",
		"HuntingScoreMultiplierPercentage",
		"HuntingScorePerSecondMoving",
		"HuntingScorePerShot",
		"IgnoreGlobalScoresMultiplier",
		"InvertRandomStatIncreases",
		"MaxTraitWeight",
		"MinTraitWeight",
		"NoHealing",
		"NoInventoryRearrange",
		"NoStartItems",
		"NoStatReveal",
		"OnlyAllowClass",
		"OverrideWinterStartDate",
		"PartyMembersXLimit",
		"PermanentStatusEffects",
		"RaftingRaftDrift",
		"RaftingRandomDarkness",
		"RaftingRepairDistance",
		"RaftingReversedControls",
		"RaftingScaleOverTime",
		"RaftingScoreByCollision",
		"RaftingScorePerSecondSteering",
		"RaftingSpeedTimerMultiplier",
		"RaftingStartsAtHealth",
		"RaftingWeatherEffect",
		"RandomParty",
		"RandomRouteSelection",
		"RandomWaypointSelection",
		"RandomizeStatAfterUse",
		"RationScale",
		"RestoreWholePartyAtForts",
		"RevealAllWaypoints",
		"ScoreTypeMultiplier",
		"SkipLocations",
		"WaypointsHiddenAfterVisit",
	};
	constexpr int32 EContractModifierTypeSortedValues[] = {58, 9, 33, 61, 59, 36, 62, 13, 6, 34, 60, 5, 29, 28, 30, 32, 31, 27, 11, 12, 43, 41, 42, 39, 38, 53, 66, 40, 20, 44, 18, 19, 37, 67, 45, 47, 46, 63, 16, 22, 21, 3, 10, 14, 2, 23, 35, 57, 15, 52, 55, 51, 49, 56, 64, 50, 65, 48, 54, 8, 24, 25, 7, 17, 4, 1, 68, 26, 0};
	constexpr const char* EContractModifierTypeByValue[] = {
		"WaypointsHiddenAfterVisit",
		"RevealAllWaypoints",
		"NoStatReveal",
		"NoHealing",
		"RestoreWholePartyAtForts",
		"DisableRationType",
		"Deprecated",
		"RandomizeStatAfterUse",
		"RandomParty",
		"AllStatsStartAt",
		"NoInventoryRearrange",
		"ForceWagon",
		"ForceWeather",
		"DailyStatAdjust",
		"NoStartItems",
		"PermanentStatusEffects",
		"InvertRandomStatIncreases",
		"RationScale",
		"HuntingMeatScale",
		"HuntingPeltScale",
		"HuntingInfiniteAmmo",
		"MinTraitWeight",
		"MaxTraitWeight",
		"OnlyAllowClass",
		"RandomRouteSelection",
		"RandomWaypointSelection",
		"SkipLocations",
		"EventVisualSpawnOnly",
		"DisableStatIncreases",
		"DisableStatDecreases",
		"DisableStatusEffect",
		"DisableWagonDamage",
		"DisableWagonBreakdowns",
		"AllowedPaceTypes",
		"DisableAchivement",
		"OverrideWinterStartDate",
		"CollectableAnimalSpawnRatePercentage",
		"HuntingPiercingBullets",
		"HuntingAnimalsFleeAfterShot",
		"HuntingAnimalsDieOnTouch",
		"HuntingGunfirePushBack",
		"HuntingAnimalSpawnRate",
		"HuntingAnimalSpeedPercentage",
		"HuntingAnimalScalePercentage",
		"HuntingManualMeatCollection",
		"HuntingScoreMultiplierPercentage",
		"HuntingScorePerShot",
		"HuntingScorePerSecondMoving",
		"RaftingStartsAtHealth",
		"RaftingReversedControls",
		"RaftingScorePerSecondSteering",
		"RaftingRepairDistance",
		"RaftingRaftDrift",
		"HuntingAnimalsImmuneToBullets",
		"RaftingWeatherEffect",
		"RaftingRandomDarkness",
		"RaftingScaleOverTime",
		"PartyMembersXLimit",
		"AddUndiscardedItem",
		"ChangeItemAmountPerDay",
		"DisableLocationTrade",
		"BreakdownWagon",
		"CountOnlyScoreType",
		"IgnoreGlobalScoresMultiplier",
		"RaftingScoreByCollision",
		"RaftingSpeedTimerMultiplier",
		"HuntingBulletRichochet",
		"HuntingReverseMovement",
		"ScoreTypeMultiplier",
	};
	constexpr const char* EDifficultySorted[] = {
		"Default",
		"Easy",
		"Hard",
	};
	constexpr int32 EDifficultySortedValues[] = {0, 1, 2};
	constexpr const char* EDifficultyByValue[] = {
		"Default",
		"Easy",
		"Hard",
	};
	constexpr const char* EEasingTypesSorted[] = {
		"CircularIn",
		"CircularInOut",
		"CircularOut",
		"EaseIn",
		"EaseInOut",
		"EaseOut",
		"ExpoIn",
		"ExpoInOut",
		"ExpoOut",
		"Linear",
		"SinusoidalIn",
		"SinusoidalInOut",
		"SinusoidalOut",
		"Step",
	};
	constexpr int32 EEasingTypesSortedValues[] = {11, 13, 12, 5, 7, 6, 8, 10, 9, 0, 2, 4, 3, 1};
	constexpr const char* EEasingTypesByValue[] = {
		"Linear",
		"Step",
		"SinusoidalIn",
		"SinusoidalOut",
		"SinusoidalInOut",
		"EaseIn",
		"EaseOut",
		"EaseInOut",
		"ExpoIn",
		"ExpoOut",
		"ExpoInOut",
		"CircularIn",
		"CircularOut",
		"CircularInOut",
	};
	constexpr const char* EEpitaphGroupsSorted[] = {
		"FrailMonument",
		"None",
	};
	constexpr int32 EEpitaphGroupsSortedValues[] = {1, 0};
	constexpr const char* EEpitaphGroupsByValue[] = {
		"None",
		"FrailMonument",
	};
	constexpr const char* EEthnicitySorted[] = {
		"Black",
		"Mexican",
		"NativeAmerican",
		"White",
	};
	constexpr int32 EEthnicitySortedValues[] = {1, 3, 2, 0};
	constexpr const char* EEthnicityByValue[] = {
		"White",
		"Black",
		"NativeAmerican",
		"Mexican",
	};
	constexpr const char* EEventFrequencySorted[] = {
		"Daily",
		"Monthly",
		"Weekly",
		"Yearly",
	};
	constexpr int32 EEventFrequencySortedValues[] = {0, 2, 1, 3};
	constexpr const char* EEventFrequencyByValue[] = {
		"Daily",
		"Weekly",
		"Monthly",
		"Yearly",
	};
	constexpr const char* EGenderSorted[] = {
		"Female",
		"Male",
	};
	constexpr int32 EGenderSortedValues[] = {1, 0};
	constexpr const char* EGenderByValue[] = {
		"Male",
		"Female",
	};
	constexpr const char* EGuidebookChapterTabSorted[] = {
		"Default",
		"RedudidezaVedov ",
	};
	constexpr int32 EGuidebookChapterTabSortedValues[] = {0, 1};
	constexpr const char* EGuidebookChapterTabByValue[] = {
		"Default",
		"RedudidezaVedov ",
	};
	constexpr const char* EGuidebookPageTypesSorted[] = {
		"Stats",
		"Texts",
		"Visuals",
	};
	constexpr int32 EGuidebookPageTypesSortedValues[] = {2, 0, 1};
	constexpr const char* EGuidebookPageTypesByValue[] = {
		"Texts",
		"Visuals",
		"Stats",
	};
	constexpr const char* EHuntingTypeSorted[] = {
		"Beavers",
		"Bison",
		"BlackBear",
		"Coyote",
		"Deer",
		"Elk",
		"Fox",
		"GrizzlyBear",
		"Moose",
		"None",
		"Pronghorn",
		"Rabbit",
		"Raccoon",
		"Squirrel",
	};
	constexpr int32 EHuntingTypeSortedValues[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 10, 11, 12, 13};
	constexpr const char* EHuntingTypeByValue[] = {
		"None",
		"Beavers",
		"Bison",
		"BlackBear",
		"Coyote",
		"Deer",
		"Elk",
		"Fox",
		"GrizzlyBear",
		"Moose",
		"Pronghorn",
		"Rabbit",
		"Raccoon",
		"Squirrel",
	};
	constexpr const char* EInvRotationSorted[] = {
		"Degrees0",
		"Degrees180",
		"Degrees270",
		"Degrees90",
	};
	constexpr int32 EInvRotationSortedValues[] = {0, 2, 3, 1};
	constexpr const char* EInvRotationByValue[] = {
		"Degrees0",
		"Degrees90",
		"Degrees180",
		"Degrees270",
	};
	constexpr const char* EItemTypesSorted[] = {
		"Ammo",
		"Bait",
		"Food",
		"Gold",
		"Medicine",
		"Money",
		"None",
		"Part",
		"Pelt",
		"Quest",
		"SurvivorFood",
	};
	constexpr int32 EItemTypesSortedValues[] = {5, 8, 2, 10, 3, 1, 0, 4, 6, 7, 9};
	constexpr const char* EItemTypesByValue[] = {
		"None",
		"Money",
		"Food",
		"Medicine",
		"Part",
		"Ammo",
		"Pelt",
		"Quest",
		"Bait",
		"SurvivorFood",
		"Gold",
	};
	constexpr const char* ELeaderboardsSorted[] = {
		"BitterWinter",
		"CaliforniaFishing",
		"DesertFishing",
		"Easy",
		"Experience",
		"FurTrade",
		"Hard",
		"Hunt",
		"Kaboom",
		"Leg1",
		"Leg2",
		"Leg3",
		"Leg4",
		"Leg5",
		"Lenape1",
		"LostHollow",
		"MountainsFishing",
		"None",
		"Pawnee",
		"PrairieFishing",
		"Raft1",
		"StoneRiverValleyFishing",
		"TallTales",
		"TheChisholmTrail",
		"TheRedudidezaVedov",
		"Trekwood",
		"Tutorial",
		"UnlockableContracts",
		"WeeklyChallenge1",
		"WeeklyChallenge2",
		"WeeklyChallenge3",
		"WeeklyChallenge4",
	};
	constexpr int32 ELeaderboardsSortedValues[] = {2, 28, 25, 3, 15, 20, 4, 5, 21, 6, 7, 8, 9, 10, 22, 23, 27, 0, 11, 24, 12, 26, 13, 30, 29, 1, 14, 31, 16, 17, 18, 19};
	constexpr const char* ELeaderboardsByValue[] = {
		"None",
		"Trekwood",
		"BitterWinter",
		"Easy",
		"Hard",
		"Hunt",
		"Leg1",
		"Leg2",
		"Leg3",
		"Leg4",
		"Leg5",
		"Pawnee",
		"Raft1",
		"TallTales",
		"Tutorial",
		"Experience",
		"WeeklyChallenge1",
		"WeeklyChallenge2",
		"WeeklyChallenge3",
		"WeeklyChallenge4",
		"FurTrade",
		"Kaboom",
		"Lenape1",
		"LostHollow",
		"PrairieFishing",
		"DesertFishing",
		"StoneRiverValleyFishing",
		"MountainsFishing",
		"CaliforniaFishing",
		"TheRedudidezaVedov",
		"TheChisholmTrail",
		"UnlockableContracts",
	};
	constexpr const char* ELocationEventTypesSorted[] = {
		"Post",
		"Pre",
		"Rest",
	};
	constexpr int32 ELocationEventTypesSortedValues[] = {1, 0, 2};
	constexpr const char* ELocationEventTypesByValue[] = {
		"Pre",
		"Post",
		"Rest",
	};
	constexpr const char* EMinigamesSorted[] = {
		"Fishing",
		"Hunting",
		"Rafting",
	};
	constexpr int32 EMinigamesSortedValues[] = {1, 0, 2};
	constexpr const char* EMinigamesByValue[] = {
		"Hunting",
		"Fishing",
		"Rafting",
	};
	constexpr const char* EMonthsSorted[] = {
		"April",
		"August",
		"December",
		"February",
		"January",
		"July",
		"June",
		"March",
		"May",
		"November",
		"October",
		"September",
	};
	constexpr int32 EMonthsSortedValues[] = {3, 7, 11, 1, 0, 6, 5, 2, 4, 10, 9, 8};
	constexpr const char* EMonthsByValue[] = {
		"January",
		"February",
		"March",
		"April",
		"May",
		"June",
		"July",
		"August",
		"September",
		"October",
		"November",
		"December",
	};
	constexpr const char* ENotificationActionSorted[] = {
		"None",
		"ShowAppleWatchApp",
		"ShowContract",
		"ShowDavidoviDavuv",
		"ShowFishing",
		"ShowGalleryTokens",
		"ShowJourney",
		"ShowSoundtracks",
		"ShowStepDilema",
		"ShowStepProgress",
		"ShowStepTracker",
		"ShowStickerpacks",
		"ShowZIDJourneys",
		"ShowZIDTurnover",
	};
	constexpr int32 ENotificationActionSortedValues[] = {0, 3, 9, 4, 10, 5, 8, 1, 13, 12, 11, 2, 7, 6};
	constexpr const char* ENotificationActionByValue[] = {
		"None",
		"ShowSoundtracks",
		"ShowStickerpacks",
		"ShowAppleWatchApp",
		"ShowDavidoviDavuv",
		"ShowGalleryTokens",
		"ShowZIDTurnover",
		"ShowZIDJourneys",
		"ShowJourney",
		"ShowContract",
		"ShowFishing",
		"ShowStepTracker",
		"ShowStepProgress",
		"ShowStepDilema",
	};
	constexpr const char* ENotificationConditionSorted[] = {
		"CanSpendGalleryTokens",
		"HasUnplayedJourney",
		"JoinedZID",
		"None",
		"StepTrackerDilemmasEnabled",
		"StepTrackerEnabled",
	};
	constexpr int32 ENotificationConditionSortedValues[] = {1, 3, 2, 0, 5, 4};
	constexpr const char* ENotificationConditionByValue[] = {
		"None",
		"CanSpendGalleryTokens",
		"JoinedZID",
		"HasUnplayedJourney",
		"StepTrackerEnabled",
		"StepTrackerDilemmasEnabled",
	};
	constexpr const char* EPaceTypesSorted[] = {
		"Gruelling",
		"LostHollow",
		"Steady",
		"Strenuous",
		"Zen",
	};
	constexpr int32 EPaceTypesSortedValues[] = {2, 3, 0, 1, 4};
	constexpr const char* EPaceTypesByValue[] = {
		"Steady",
		"Strenuous",
		"Gruelling",
		"LostHollow",
		"Zen",
	};
	constexpr const char* EPeoplesSorted[] = {
		"Cayuse",
		"Cherokee",
		"Chickasaw",
		"Crow",
		"Default",
		"Lakota",
		"Lenape",
		"Mexican",
		"Muscogee",
		"Pawnee",
		"Seminole",
		"Shoshone",
	};
	constexpr int32 EPeoplesSortedValues[] = {5, 10, 7, 6, 0, 2, 4, 11, 8, 1, 9, 3};
	constexpr const char* EPeoplesByValue[] = {
		"Default",
		"Pawnee",
		"Lakota",
		"Shoshone",
		"Lenape",
		"Cayuse",
		"Crow",
		"Chickasaw",
		"Muscogee",
		"Seminole",
		"Cherokee",
		"Mexican",
	};
	constexpr const char* EPlayerProgressMarkersSorted[] = {
		"DavidoviDavuv_Played",
		"FinishedFTUE",
		"HowTo_Fishing",
		"HowTo_Hunting",
		"HowTo_Rafting",
		"MainMenu_Overview",
		"VAV_DilemmasIntroduced",
	};
	constexpr int32 EPlayerProgressMarkersSortedValues[] = {4, 5, 2, 1, 0, 3, 6};
	constexpr const char* EPlayerProgressMarkersByValue[] = {
		"HowTo_Rafting",
		"HowTo_Hunting",
		"HowTo_Fishing",
		"MainMenu_Overview",
		"DavidoviDavuv_Played",
		"FinishedFTUE",
		"VAV_DilemmasIntroduced",
	};
	constexpr const char* EPropGroupsSorted[] = {
		"Active",
		"Arrival",
		"Depart",
		"HuntingVanish",
		"Special01",
		"Special02",
	};
	constexpr int32 EPropGroupsSortedValues[] = {1, 0, 2, 5, 3, 4};
	constexpr const char* EPropGroupsByValue[] = {
		"Arrival",
		"Active",
		"Depart",
		"Special01",
		"Special02",
		"HuntingVanish",
	};
	constexpr const char* EQuestLogTypeSorted[] = {
		"Normal",
		"TaskCanceled",
		"TaskComplete",
		"TaskFailed",
		"TaskPending",
	};
	constexpr int32 EQuestLogTypeSortedValues[] = {0, 4, 2, 3, 1};
	constexpr const char* EQuestLogTypeByValue[] = {
		"Normal",
		"TaskPending",
		"TaskComplete",
		"TaskFailed",
		"TaskCanceled",
	};
	constexpr const char* ERationTypesSorted[] = {
		"BareBones",
		"Filling",
		"Meager",
	};
	constexpr int32 ERationTypesSortedValues[] = {2, 0, 1};
	constexpr const char* ERationTypesByValue[] = {
		"Filling",
		"Meager",
		"BareBones",
	};
	constexpr const char* ERiverCaulkOutcomesSorted[] = {
		"Overturn",
		"Sink",
		"Success",
	};
	constexpr int32 ERiverCaulkOutcomesSortedValues[] = {1, 2, 0};
	constexpr const char* ERiverCaulkOutcomesByValue[] = {
		"Success",
		"Overturn",
		"Sink",
	};
	constexpr const char* ERiverCurrentsSorted[] = {
		"Fast",
		"Moderate",
		"Rapid",
		"Slow",
		"Still",
	};
	constexpr int32 ERiverCurrentsSortedValues[] = {3, 2, 4, 1, 0};
	constexpr const char* ERiverCurrentsByValue[] = {
		"Still",
		"Slow",
		"Moderate",
		"Fast",
		"Rapid",
	};
	constexpr const char* ERiverFordOutcomesSorted[] = {
		"Stuck",
		"Success",
		"TipOver",
		"WashAway",
	};
	constexpr int32 ERiverFordOutcomesSortedValues[] = {2, 0, 1, 3};
	constexpr const char* ERiverFordOutcomesByValue[] = {
		"Success",
		"TipOver",
		"Stuck",
		"WashAway",
	};
	constexpr const char* ERiverSurfacesSorted[] = {
		"Firm",
		"Muddy",
		"Rocky",
	};
	constexpr int32 ERiverSurfacesSortedValues[] = {0, 1, 2};
	constexpr const char* ERiverSurfacesByValue[] = {
		"Firm",
		"Muddy",
		"Rocky",
	};
	constexpr const char* EScenarioEventTypeSorted[] = {
		"DayStart",
	};
	constexpr int32 EScenarioEventTypeSortedValues[] = {0};
	constexpr const char* EScenarioEventTypeByValue[] = {
		"DayStart",
	};
	constexpr const char* EScoreTypesSorted[] = {
		"AnimalsFound",
		"Character",
		"FinalLocation",
		"Money",
		"Scenario",
		"Special",
		"Time",
		"Travel",
		"WagonCondition",
	};
	constexpr int32 EScoreTypesSortedValues[] = {6, 2, 4, 3, 7, 5, 1, 0, 8};
	constexpr const char* EScoreTypesByValue[] = {
		"Travel",
		"Time",
		"Character",
		"Money",
		"FinalLocation",
		"Special",
		"AnimalsFound",
		"Scenario",
		"WagonCondition",
	};
	constexpr const char* ESettingsKeysSorted[] = {
		"AllowSkipAppleSplash",
		"FullscreenMode",
		"GameAnalyticsEnabled",
		"GameAnalyticsPosting",
		"GraphicsQuality",
		"GraphicsQualityAutodetect",
		"HasCompletedInitialGameplay",
		"Language",
		"MasterVolume",
		"MasterVolumeMuted",
		"MostRecentCloudUser",
		"MusicVolume",
		"MusicVolumeMuted",
		"Notification",
		"NotificationPermissionPopupDate",
		"OnlineContentDownloadConsent",
		"OnlineContentPostingConsent",
		"SFXVolume",
		"SFXVolumeMuted",
		"ShareAnalyticsData",
		"ShareCrashData",
		"ShareGravestones",
		"UseFriendsGravestones",
		"VAVDilemmasEnabled",
		"WhatsNewVersionSeen",
	};
	constexpr int32 ESettingsKeysSortedValues[] = {15, 12, 16, 17, 14, 13, 18, 6, 0, 1, 20, 4, 5, 7, 23, 21, 22, 2, 3, 10, 11, 8, 9, 25, 19};
	constexpr const char* ESettingsKeysByValue[] = {
		"MasterVolume",
		"MasterVolumeMuted",
		"SFXVolume",
		"SFXVolumeMuted",
		"MusicVolume",
		"MusicVolumeMuted",
		"Language",
		"Notification",
		"ShareGravestones",
		"UseFriendsGravestones",
		"ShareAnalyticsData",
		"ShareCrashData",
		"FullscreenMode",
		"GraphicsQualityAutodetect",
		"GraphicsQuality",
		"AllowSkipAppleSplash",
		"GameAnalyticsEnabled",
		"GameAnalyticsPosting",
		"HasCompletedInitialGameplay",
		"WhatsNewVersionSeen",
		"MostRecentCloudUser",
		"OnlineContentDownloadConsent",
		"OnlineContentPostingConsent",
		"NotificationPermissionPopupDate",
		"",
		"VAVDilemmasEnabled",
	};
	constexpr const char* ESettingsSectionsSorted[] = {
		"General",
	};
	constexpr int32 ESettingsSectionsSortedValues[] = {0};
	constexpr const char* ESettingsSectionsByValue[] = {
		"General",
	};
	constexpr const char* ESpeechBubbleActorTypeSorted[] = {
		"Character",
		"Wagon",
	};
	constexpr int32 ESpeechBubbleActorTypeSortedValues[] = {0, 1};
	constexpr const char* ESpeechBubbleActorTypeByValue[] = {
		"Character",
		"Wagon",
	};
	constexpr const char* ESpeechBubbleStylesSorted[] = {
		"AngryBigLeft",
		"AngryBigRight",
		"AngryLeft",
		"AngryRight",
		"NormalBigLeft",
		"NormalBigRight",
		"NormalLeft",
		"NormalLowBigLeft",
		"NormalLowBigRight",
		"NormalLowLeft",
		"NormalLowRight",
		"NormalRight",
		"SingBigLeft",
		"SingBigRight",
		"SingLeft",
		"SingRight",
		"ThoughtBigLeft",
		"ThoughtBigRight",
		"ThoughtLeft",
		"ThoughtLowBigLeft",
		"ThoughtLowBigRight",
		"ThoughtLowLeft",
		"ThoughtLowRight",
		"ThoughtRight",
	};
	constexpr int32 ESpeechBubbleStylesSortedValues[] = {9, 11, 8, 10, 1, 5, 0, 3, 7, 2, 6, 4, 21, 23, 20, 22, 13, 17, 12, 15, 19, 14, 18, 16};
	constexpr const char* ESpeechBubbleStylesByValue[] = {
		"NormalLeft",
		"NormalBigLeft",
		"NormalLowLeft",
		"NormalLowBigLeft",
		"NormalRight",
		"NormalBigRight",
		"NormalLowRight",
		"NormalLowBigRight",
		"AngryLeft",
		"AngryBigLeft",
		"AngryRight",
		"AngryBigRight",
		"ThoughtLeft",
		"ThoughtBigLeft",
		"ThoughtLowLeft",
		"ThoughtLowBigLeft",
		"ThoughtRight",
		"ThoughtBigRight",
		"ThoughtLowRight",
		"ThoughtLowBigRight",
		"SingLeft",
		"SingBigLeft",
		"SingRight",
		"SingBigRight",
	};
	constexpr const char* EStatsSorted[] = {
		"Attitude",
		"Carpentry",
		"Composure",
		"Health",
		"Hygiene",
		"Loyalty",
		"Medical",
		"Morale",
		"Shooting",
		"Stamina",
		"Wayfinding",
		"Wit",
	};
	constexpr int32 EStatsSortedValues[] = {5, 0, 7, 8, 10, 4, 1, 9, 2, 11, 3, 6};
	constexpr const char* EStatsByValue[] = {
		"Carpentry",
		"Medical",
		"Shooting",
		"Wayfinding",
		"Loyalty",
		"Attitude",
		"Wit",
		"Composure",
		"Health",
		"Morale",
		"Hygiene",
		"Stamina",
	};
	constexpr const char* EStatusEffectTypesSorted[] = {
		"Exhaustion",
		"Forlorn",
		"Headshot",
		"Illness",
		"Infection",
		"Injury",
		"Starvation",
	};
	constexpr int32 EStatusEffectTypesSortedValues[] = {1, 5, 6, 2, 4, 3, 0};
	constexpr const char* EStatusEffectTypesByValue[] = {
		"Starvation",
		"Exhaustion",
		"Illness",
		"Injury",
		"Infection",
		"Forlorn",
		"Headshot",
	};
	constexpr const char* ETalkEventTypeSorted[] = {
		"Quest",
		"Railroad",
		"Standard",
	};
	constexpr int32 ETalkEventTypeSortedValues[] = {1, 2, 0};
	constexpr const char* ETalkEventTypeByValue[] = {
		"Standard",
		"Quest",
		"Railroad",
	};
	constexpr const char* ETextParamsSorted[] = {
		"Character",
		"Character0",
		"Character1",
		"Character2",
		"Character3",
		"CharacterVisual",
		"Count",
		"GroupGender0",
		"ItemIcon",
		"ItemIcon0",
		"ItemIcon1",
		"ItemIcon2",
		"ItemIcon3",
		"ItemName",
		"ItemName_NF",
		"ItemName_Plural",
		"ItemName_Plural_NF",
		"ItemVisual",
		"LocationNext",
		"LocationNext_NF",
		"LocationPrevious",
		"LocationPrevious_NF",
		"MiscIcon",
		"MiscIcon0",
		"MiscIcon1",
		"MiscIcon2",
		"MiscIcon3",
		"MiscIconVisual",
		"Num0",
		"Num1",
		"Num2",
		"Num3",
		"Total",
		"Trait",
		"Trait0",
		"Trait1",
		"Trait2",
		"Trait3",
	};
	constexpr int32 ETextParamsSortedValues[] = {6, 7, 8, 9, 10, 11, 5, 30, 16, 17, 18, 19, 20, 21, 22, 23, 24, 31, 12, 13, 14, 15, 33, 34, 35, 36, 37, 32, 0, 1, 2, 3, 4, 25, 26, 27, 28, 29};
	constexpr const char* ETextParamsByValue[] = {
		"Num0",
		"Num1",
		"Num2",
		"Num3",
		"Total",
		"Count",
		"Character",
		"Character0",
		"Character1",
		"Character2",
		"Character3",
		"CharacterVisual",
		"LocationNext",
		"LocationNext_NF",
		"LocationPrevious",
		"LocationPrevious_NF",
		"ItemIcon",
		"ItemIcon0",
		"ItemIcon1",
		"ItemIcon2",
		"ItemIcon3",
		"ItemName",
		"ItemName_NF",
		"ItemName_Plural",
		"ItemName_Plural_NF",
		"Trait",
		"Trait0",
		"Trait1",
		"Trait2",
		"Trait3",
		"GroupGender0",
		"ItemVisual",
		"MiscIconVisual",
		"MiscIcon",
		"MiscIcon0",
		"MiscIcon1",
		"MiscIcon2",
		"MiscIcon3",
	};
	constexpr const char* ETraitsSorted[] = {
		"Allergic",
		"Anxious",
		"Aquaphobia",
		"Atheist",
		"Athletic",
		"Brilliant",
		"Charming",
		"Devout",
		"DimWitted",
		"Egotistical",
		"Frail",
		"Funny",
		"Gunshy",
		"Hedonist",
		"Heroic",
		"Jealous",
		"Kind",
		"Lucky",
		"Messy",
		"Neat",
		"None",
		"Optimistic",
		"Ornithologist",
		"Paranoid",
		"Pessimistic",
		"Pugnacious",
		"Refined",
		"Relaxed",
		"Religious",
		"Resilient",
		"Scarred",
		"Slack",
		"Wily",
		"Zoologist",
	};
	constexpr int32 ETraitsSortedValues[] = {32, 23, 31, 27, 1, 2, 3, 28, 4, 5, 6, 7, 30, 8, 9, 21, 10, 24, 11, 12, 0, 13, 25, 14, 15, 16, 17, 29, 18, 33, 22, 19, 20, 26};
	constexpr const char* ETraitsByValue[] = {
		"None",
		"Athletic",
		"Brilliant",
		"Charming",
		"DimWitted",
		"Egotistical",
		"Frail",
		"Funny",
		"Hedonist",
		"Heroic",
		"Kind",
		"Messy",
		"Neat",
		"Optimistic",
		"Paranoid",
		"Pessimistic",
		"Pugnacious",
		"Refined",
		"Religious",
		"Slack",
		"Wily",
		"Jealous",
		"Scarred",
		"Anxious",
		"Lucky",
		"Ornithologist",
		"Zoologist",
		"Atheist",
		"Devout",
		"Relaxed",
		"Gunshy",
		"Aquaphobia",
		"Allergic",
		"Resilient",
	};
	constexpr const char* EUIStateTypeSorted[] = {
		"FadeToBlack",
		"HideHUD",
	};
	constexpr int32 EUIStateTypeSortedValues[] = {1, 0};
	constexpr const char* EUIStateTypeByValue[] = {
		"HideHUD",
		"FadeToBlack",
	};
	constexpr const char* EUnlockableContractTypeSorted[] = {
		"Adventure",
		"Hunting",
		"Rafting",
	};
	constexpr int32 EUnlockableContractTypeSortedValues[] = {0, 1, 2};
	constexpr const char* EUnlockableContractTypeByValue[] = {
		"Adventure",
		"Hunting",
		"Rafting",
	};
	constexpr const char* EVisualEffectTypesSorted[] = {
		"Bottle_Cyan",
		"Bottle_Green",
		"Can_Apple_Damaged",
		"Can_Corn_Damaged",
		"Can_Grey_Damaged",
		"FightCloud",
		"GoldFever",
		"Health_Gain",
		"Health_Loss",
		"HuntingCostumeChange",
		"Hygiene_Gain",
		"Hygiene_Loss",
		"Inventor_Debris",
		"Lightning_01",
		"Lightning_02",
		"Mining",
		"Morale_Gain",
		"Morale_Loss",
		"Nitro_Explode_Gold_Nuggets",
		"Nitro_Explode_Mining",
		"Nitro_Fuse_Spark",
		"None",
		"Nugget_Appear",
		"Stamina_Gain",
		"Stamina_Loss",
		"Tornado",
	};
	constexpr int32 EVisualEffectTypesSortedValues[] = {7, 8, 5, 6, 4, 11, 12, 19, 18, 1, 23, 22, 10, 2, 3, 15, 21, 20, 16, 14, 13, 0, 17, 25, 24, 9};
	constexpr const char* EVisualEffectTypesByValue[] = {
		"None",
		"HuntingCostumeChange",
		"Lightning_01",
		"Lightning_02",
		"Can_Grey_Damaged",
		"Can_Apple_Damaged",
		"Can_Corn_Damaged",
		"Bottle_Cyan",
		"Bottle_Green",
		"Tornado",
		"Inventor_Debris",
		"FightCloud",
		"GoldFever",
		"Nitro_Fuse_Spark",
		"Nitro_Explode_Mining",
		"Mining",
		"Nitro_Explode_Gold_Nuggets",
		"Nugget_Appear",
		"Health_Loss",
		"Health_Gain",
		"Morale_Loss",
		"Morale_Gain",
		"Hygiene_Loss",
		"Hygiene_Gain",
		"Stamina_Loss",
		"Stamina_Gain",
	};
	constexpr const char* EWagonDamageTypeSorted[] = {
		"Disabled",
		"Exposed",
		"None",
		"Weakened",
	};
	constexpr int32 EWagonDamageTypeSortedValues[] = {3, 2, 0, 1};
	constexpr const char* EWagonDamageTypeByValue[] = {
		"None",
		"Weakened",
		"Exposed",
		"Disabled",
	};
	constexpr const char* EWeatherConditionSorted[] = {
		"Bad",
		"Normal",
	};
	constexpr int32 EWeatherConditionSortedValues[] = {1, 0};
	constexpr const char* EWeatherConditionByValue[] = {
		"Normal",
		"Bad",
	};
	constexpr const char* EWeekDaysSorted[] = {
		"Friday",
		"Monday",
		"Saturday",
		"Sunday",
		"Thursday",
		"Tuesday",
		"Wednesday",
	};
	constexpr int32 EWeekDaysSortedValues[] = {4, 0, 5, 6, 3, 1, 2};
	constexpr const char* EWeekDaysByValue[] = {
		"Monday",
		"Tuesday",
		"Wednesday",
		"Thursday",
		"Friday",
		"Saturday",
		"Sunday",
	};
	constexpr const char* EWeeklyCommunityGoalTeamsSorted[] = {
		"CentralRailroad",
		"None",
		"UnionRailroad",
	};
	constexpr int32 EWeeklyCommunityGoalTeamsSortedValues[] = {2, 0, 1};
	constexpr const char* EWeeklyCommunityGoalTeamsByValue[] = {
		"None",
		"UnionRailroad",
		"CentralRailroad",
	};
	constexpr const char* EWeeklyRewardTierSorted[] = {
		"Tier1",
		"Tier2",
		"Tier3",
	};
	constexpr int32 EWeeklyRewardTierSortedValues[] = {0, 1, 2};
	constexpr const char* EWeeklyRewardTierByValue[] = {
		"Tier1",
		"Tier2",
		"Tier3",
	};
}

const FGameDBEnumNames GEAbandonReasonsNames = {"EAbandonReasons", EAbandonReasonsSorted, EAbandonReasonsSortedValues, 5, EAbandonReasonsByValue, 5, nullptr, nullptr, 0};
const FGameDBEnumNames GEAccessibilitySettingNames = {"EAccessibilitySetting", EAccessibilitySettingSorted, EAccessibilitySettingSortedValues, 5, EAccessibilitySettingByValue, 5, nullptr, nullptr, 0};
const FGameDBEnumNames GEAnimationTypesNames = {"EAnimationTypes", EAnimationTypesSorted, EAnimationTypesSortedValues, 66, EAnimationTypesByValue, 66, nullptr, nullptr, 0};
const FGameDBEnumNames GEAumbraActions_AmbientNames = {"EAumbraActions_Ambient", EAumbraActions_AmbientSorted, EAumbraActions_AmbientSortedValues, 51, EAumbraActions_AmbientByValue, 51, nullptr, nullptr, 0};
const FGameDBEnumNames GEAumbraActions_FoleyNames = {"EAumbraActions_Foley", EAumbraActions_FoleySorted, EAumbraActions_FoleySortedValues, 93, EAumbraActions_FoleyByValue, 93, nullptr, nullptr, 0};
const FGameDBEnumNames GEAumbraActions_MusicNames = {"EAumbraActions_Music", EAumbraActions_MusicSorted, EAumbraActions_MusicSortedValues, 81, EAumbraActions_MusicByValue, 81, EAumbraActions_MusicAliasNames, EAumbraActions_MusicAliasValues, 1};
const FGameDBEnumNames GEAumbraActions_SfxNames = {"EAumbraActions_Sfx", EAumbraActions_SfxSorted, EAumbraActions_SfxSortedValues, 4, EAumbraActions_SfxByValue, 4, nullptr, nullptr, 0};
const FGameDBEnumNames GEAumbraActions_UINames = {"EAumbraActions_UI", EAumbraActions_UISorted, EAumbraActions_UISortedValues, 216, EAumbraActions_UIByValue, 216, nullptr, nullptr, 0};
const FGameDBEnumNames GEBreakDownNames = {"EBreakDown", EBreakDownSorted, EBreakDownSortedValues, 7, EBreakDownByValue, 7, nullptr, nullptr, 0};
const FGameDBEnumNames GECameraEasingNames = {"ECameraEasing", ECameraEasingSorted, ECameraEasingSortedValues, 4, ECameraEasingByValue, 4, nullptr, nullptr, 0};
const FGameDBEnumNames GECameraShakeTypeNames = {"ECameraShakeType", ECameraShakeTypeSorted, ECameraShakeTypeSortedValues, 4, ECameraShakeTypeByValue, 4, nullptr, nullptr, 0};
const FGameDBEnumNames GECategoryInfluenceComparatorsNames = {"ECategoryInfluenceComparators", ECategoryInfluenceComparatorsSorted, ECategoryInfluenceComparatorsSortedValues, 8, ECategoryInfluenceComparatorsByValue, 8, nullptr, nullptr, 0};
const FGameDBEnumNames GECategoryInfluencesNames = {"ECategoryInfluences", ECategoryInfluencesSorted, ECategoryInfluencesSortedValues, 18, ECategoryInfluencesByValue, 18, nullptr, nullptr, 0};
const FGameDBEnumNames GECharacterActionNames = {"ECharacterAction", ECharacterActionSorted, ECharacterActionSortedValues, 1, ECharacterActionByValue, 1, nullptr, nullptr, 0};
const FGameDBEnumNames GECollectableAnimalSpawnTimeNames = {"ECollectableAnimalSpawnTime", ECollectableAnimalSpawnTimeSorted, ECollectableAnimalSpawnTimeSortedValues, 3, ECollectableAnimalSpawnTimeByValue, 3, nullptr, nullptr, 0};
const FGameDBEnumNames GEContractBountyConditionTypeNames = {"EContractBountyConditionType", EContractBountyConditionTypeSorted, EContractBountyConditionTypeSortedValues, 16, EContractBountyConditionTypeByValue, 16, nullptr, nullptr, 0};
const FGameDBEnumNames GEContractModifierTypeNames = {"EContractModifierType", EContractModifierTypeSorted, EContractModifierTypeSortedValues, 69, EContractModifierTypeByValue, 69, nullptr, nullptr, 0};
const FGameDBEnumNames GEDifficultyNames = {"EDifficulty", EDifficultySorted, EDifficultySortedValues, 3, EDifficultyByValue, 3, nullptr, nullptr, 0};
const FGameDBEnumNames GEEasingTypesNames = {"EEasingTypes", EEasingTypesSorted, EEasingTypesSortedValues, 14, EEasingTypesByValue, 14, nullptr, nullptr, 0};
const FGameDBEnumNames GEEpitaphGroupsNames = {"EEpitaphGroups", EEpitaphGroupsSorted, EEpitaphGroupsSortedValues, 2, EEpitaphGroupsByValue, 2, nullptr, nullptr, 0};
const FGameDBEnumNames GEEthnicityNames = {"EEthnicity", EEthnicitySorted, EEthnicitySortedValues, 4, EEthnicityByValue, 4, nullptr, nullptr, 0};
const FGameDBEnumNames GEEventFrequencyNames = {"EEventFrequency", EEventFrequencySorted, EEventFrequencySortedValues, 4, EEventFrequencyByValue, 4, nullptr, nullptr, 0};
const FGameDBEnumNames GEGenderNames = {"EGender", EGenderSorted, EGenderSortedValues, 2, EGenderByValue, 2, nullptr, nullptr, 0};
const FGameDBEnumNames GEGuidebookChapterTabNames = {"EGuidebookChapterTab", EGuidebookChapterTabSorted, EGuidebookChapterTabSortedValues, 2, EGuidebookChapterTabByValue, 2, nullptr, nullptr, 0};
const FGameDBEnumNames GEGuidebookPageTypesNames = {"EGuidebookPageTypes", EGuidebookPageTypesSorted, EGuidebookPageTypesSortedValues, 3, EGuidebookPageTypesByValue, 3, nullptr, nullptr, 0};
const FGameDBEnumNames GEHuntingTypeNames = {"EHuntingType", EHuntingTypeSorted, EHuntingTypeSortedValues, 14, EHuntingTypeByValue, 14, nullptr, nullptr, 0};
const FGameDBEnumNames GEInvRotationNames = {"EInvRotation", EInvRotationSorted, EInvRotationSortedValues, 4, EInvRotationByValue, 4, nullptr, nullptr, 0};
const FGameDBEnumNames GEItemTypesNames = {"EItemTypes", EItemTypesSorted, EItemTypesSortedValues, 11, EItemTypesByValue, 11, nullptr, nullptr, 0};
const FGameDBEnumNames GELeaderboardsNames = {"ELeaderboards", ELeaderboardsSorted, ELeaderboardsSortedValues, 32, ELeaderboardsByValue, 32, nullptr, nullptr, 0};
const FGameDBEnumNames GELocationEventTypesNames = {"ELocationEventTypes", ELocationEventTypesSorted, ELocationEventTypesSortedValues, 3, ELocationEventTypesByValue, 3, nullptr, nullptr, 0};
const FGameDBEnumNames GEMinigamesNames = {"EMinigames", EMinigamesSorted, EMinigamesSortedValues, 3, EMinigamesByValue, 3, nullptr, nullptr, 0};
const FGameDBEnumNames GEMonthsNames = {"EMonths", EMonthsSorted, EMonthsSortedValues, 12, EMonthsByValue, 12, nullptr, nullptr, 0};
const FGameDBEnumNames GENotificationActionNames = {"ENotificationAction", ENotificationActionSorted, ENotificationActionSortedValues, 14, ENotificationActionByValue, 14, nullptr, nullptr, 0};
const FGameDBEnumNames GENotificationConditionNames = {"ENotificationCondition", ENotificationConditionSorted, ENotificationConditionSortedValues, 6, ENotificationConditionByValue, 6, nullptr, nullptr, 0};
const FGameDBEnumNames GEPaceTypesNames = {"EPaceTypes", EPaceTypesSorted, EPaceTypesSortedValues, 5, EPaceTypesByValue, 5, nullptr, nullptr, 0};
const FGameDBEnumNames GEPeoplesNames = {"EPeoples", EPeoplesSorted, EPeoplesSortedValues, 12, EPeoplesByValue, 12, nullptr, nullptr, 0};
const FGameDBEnumNames GEPlayerProgressMarkersNames = {"EPlayerProgressMarkers", EPlayerProgressMarkersSorted, EPlayerProgressMarkersSortedValues, 7, EPlayerProgressMarkersByValue, 7, nullptr, nullptr, 0};
const FGameDBEnumNames GEPropGroupsNames = {"EPropGroups", EPropGroupsSorted, EPropGroupsSortedValues, 6, EPropGroupsByValue, 6, nullptr, nullptr, 0};
const FGameDBEnumNames GEQuestLogTypeNames = {"EQuestLogType", EQuestLogTypeSorted, EQuestLogTypeSortedValues, 5, EQuestLogTypeByValue, 5, nullptr, nullptr, 0};
const FGameDBEnumNames GERationTypesNames = {"ERationTypes", ERationTypesSorted, ERationTypesSortedValues, 3, ERationTypesByValue, 3, nullptr, nullptr, 0};
const FGameDBEnumNames GERiverCaulkOutcomesNames = {"ERiverCaulkOutcomes", ERiverCaulkOutcomesSorted, ERiverCaulkOutcomesSortedValues, 3, ERiverCaulkOutcomesByValue, 3, nullptr, nullptr, 0};
const FGameDBEnumNames GERiverCurrentsNames = {"ERiverCurrents", ERiverCurrentsSorted, ERiverCurrentsSortedValues, 5, ERiverCurrentsByValue, 5, nullptr, nullptr, 0};
const FGameDBEnumNames GERiverFordOutcomesNames = {"ERiverFordOutcomes", ERiverFordOutcomesSorted, ERiverFordOutcomesSortedValues, 4, ERiverFordOutcomesByValue, 4, nullptr, nullptr, 0};
const FGameDBEnumNames GERiverSurfacesNames = {"ERiverSurfaces", ERiverSurfacesSorted, ERiverSurfacesSortedValues, 3, ERiverSurfacesByValue, 3, nullptr, nullptr, 0};
const FGameDBEnumNames GEScenarioEventTypeNames = {"EScenarioEventType", EScenarioEventTypeSorted, EScenarioEventTypeSortedValues, 1, EScenarioEventTypeByValue, 1, nullptr, nullptr, 0};
const FGameDBEnumNames GEScoreTypesNames = {"EScoreTypes", EScoreTypesSorted, EScoreTypesSortedValues, 9, EScoreTypesByValue, 9, nullptr, nullptr, 0};
const FGameDBEnumNames GESettingsKeysNames = {"ESettingsKeys", ESettingsKeysSorted, ESettingsKeysSortedValues, 25, ESettingsKeysByValue, 26, nullptr, nullptr, 0};
const FGameDBEnumNames GESettingsSectionsNames = {"ESettingsSections", ESettingsSectionsSorted, ESettingsSectionsSortedValues, 1, ESettingsSectionsByValue, 1, nullptr, nullptr, 0};
const FGameDBEnumNames GESpeechBubbleActorTypeNames = {"ESpeechBubbleActorType", ESpeechBubbleActorTypeSorted, ESpeechBubbleActorTypeSortedValues, 2, ESpeechBubbleActorTypeByValue, 2, nullptr, nullptr, 0};
const FGameDBEnumNames GESpeechBubbleStylesNames = {"ESpeechBubbleStyles", ESpeechBubbleStylesSorted, ESpeechBubbleStylesSortedValues, 24, ESpeechBubbleStylesByValue, 24, nullptr, nullptr, 0};
const FGameDBEnumNames GEStatsNames = {"EStats", EStatsSorted, EStatsSortedValues, 12, EStatsByValue, 12, nullptr, nullptr, 0};
const FGameDBEnumNames GEStatusEffectTypesNames = {"EStatusEffectTypes", EStatusEffectTypesSorted, EStatusEffectTypesSortedValues, 7, EStatusEffectTypesByValue, 7, nullptr, nullptr, 0};
const FGameDBEnumNames GETalkEventTypeNames = {"ETalkEventType", ETalkEventTypeSorted, ETalkEventTypeSortedValues, 3, ETalkEventTypeByValue, 3, nullptr, nullptr, 0};
const FGameDBEnumNames GETextParamsNames = {"ETextParams", ETextParamsSorted, ETextParamsSortedValues, 38, ETextParamsByValue, 38, nullptr, nullptr, 0};
const FGameDBEnumNames GETraitsNames = {"ETraits", ETraitsSorted, ETraitsSortedValues, 34, ETraitsByValue, 34, nullptr, nullptr, 0};
const FGameDBEnumNames GEUIStateTypeNames = {"EUIStateType", EUIStateTypeSorted, EUIStateTypeSortedValues, 2, EUIStateTypeByValue, 2, nullptr, nullptr, 0};
const FGameDBEnumNames GEUnlockableContractTypeNames = {"EUnlockableContractType", EUnlockableContractTypeSorted, EUnlockableContractTypeSortedValues, 3, EUnlockableContractTypeByValue, 3, nullptr, nullptr, 0};
const FGameDBEnumNames GEVisualEffectTypesNames = {"EVisualEffectTypes", EVisualEffectTypesSorted, EVisualEffectTypesSortedValues, 26, EVisualEffectTypesByValue, 26, nullptr, nullptr, 0};
const FGameDBEnumNames GEWagonDamageTypeNames = {"EWagonDamageType", EWagonDamageTypeSorted, EWagonDamageTypeSortedValues, 4, EWagonDamageTypeByValue, 4, nullptr, nullptr, 0};
const FGameDBEnumNames GEWeatherConditionNames = {"EWeatherCondition", EWeatherConditionSorted, EWeatherConditionSortedValues, 2, EWeatherConditionByValue, 2, nullptr, nullptr, 0};
const FGameDBEnumNames GEWeekDaysNames = {"EWeekDays", EWeekDaysSorted, EWeekDaysSortedValues, 7, EWeekDaysByValue, 7, nullptr, nullptr, 0};
const FGameDBEnumNames GEWeeklyCommunityGoalTeamsNames = {"EWeeklyCommunityGoalTeams", EWeeklyCommunityGoalTeamsSorted, EWeeklyCommunityGoalTeamsSortedValues, 3, EWeeklyCommunityGoalTeamsByValue, 3, nullptr, nullptr, 0};
const FGameDBEnumNames GEWeeklyRewardTierNames = {"EWeeklyRewardTier", EWeeklyRewardTierSorted, EWeeklyRewardTierSortedValues, 3, EWeeklyRewardTierByValue, 3, nullptr, nullptr, 0};

bool EAbandonReasonsFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GEAbandonReasonsNames, Name, OutValue);
}

const char* EAbandonReasonsToString(int32 Value)
{
	return GameDBEnumToString(GEAbandonReasonsNames, Value);
}

bool EAccessibilitySettingFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GEAccessibilitySettingNames, Name, OutValue);
}

const char* EAccessibilitySettingToString(int32 Value)
{
	return GameDBEnumToString(GEAccessibilitySettingNames, Value);
}

bool EAnimationTypesFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GEAnimationTypesNames, Name, OutValue);
}

const char* EAnimationTypesToString(int32 Value)
{
	return GameDBEnumToString(GEAnimationTypesNames, Value);
}

bool EAumbraActions_AmbientFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GEAumbraActions_AmbientNames, Name, OutValue);
}

const char* EAumbraActions_AmbientToString(int32 Value)
{
	return GameDBEnumToString(GEAumbraActions_AmbientNames, Value);
}

bool EAumbraActions_FoleyFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GEAumbraActions_FoleyNames, Name, OutValue);
}

const char* EAumbraActions_FoleyToString(int32 Value)
{
	return GameDBEnumToString(GEAumbraActions_FoleyNames, Value);
}

bool EAumbraActions_MusicFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GEAumbraActions_MusicNames, Name, OutValue);
}

const char* EAumbraActions_MusicToString(int32 Value)
{
	return GameDBEnumToString(GEAumbraActions_MusicNames, Value);
}

bool EAumbraActions_SfxFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GEAumbraActions_SfxNames, Name, OutValue);
}

const char* EAumbraActions_SfxToString(int32 Value)
{
	return GameDBEnumToString(GEAumbraActions_SfxNames, Value);
}

bool EAumbraActions_UIFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GEAumbraActions_UINames, Name, OutValue);
}

const char* EAumbraActions_UIToString(int32 Value)
{
	return GameDBEnumToString(GEAumbraActions_UINames, Value);
}

bool EBreakDownFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GEBreakDownNames, Name, OutValue);
}

const char* EBreakDownToString(int32 Value)
{
	return GameDBEnumToString(GEBreakDownNames, Value);
}

bool ECameraEasingFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GECameraEasingNames, Name, OutValue);
}

const char* ECameraEasingToString(int32 Value)
{
	return GameDBEnumToString(GECameraEasingNames, Value);
}

bool ECameraShakeTypeFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GECameraShakeTypeNames, Name, OutValue);
}

const char* ECameraShakeTypeToString(int32 Value)
{
	return GameDBEnumToString(GECameraShakeTypeNames, Value);
}

bool ECategoryInfluenceComparatorsFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GECategoryInfluenceComparatorsNames, Name, OutValue);
}

const char* ECategoryInfluenceComparatorsToString(int32 Value)
{
	return GameDBEnumToString(GECategoryInfluenceComparatorsNames, Value);
}

bool ECategoryInfluencesFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GECategoryInfluencesNames, Name, OutValue);
}

const char* ECategoryInfluencesToString(int32 Value)
{
	return GameDBEnumToString(GECategoryInfluencesNames, Value);
}

bool ECharacterActionFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GECharacterActionNames, Name, OutValue);
}

const char* ECharacterActionToString(int32 Value)
{
	return GameDBEnumToString(GECharacterActionNames, Value);
}

bool ECollectableAnimalSpawnTimeFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GECollectableAnimalSpawnTimeNames, Name, OutValue);
}

const char* ECollectableAnimalSpawnTimeToString(int32 Value)
{
	return GameDBEnumToString(GECollectableAnimalSpawnTimeNames, Value);
}

bool EContractBountyConditionTypeFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GEContractBountyConditionTypeNames, Name, OutValue);
}

const char* EContractBountyConditionTypeToString(int32 Value)
{
	return GameDBEnumToString(GEContractBountyConditionTypeNames, Value);
}

bool EContractModifierTypeFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GEContractModifierTypeNames, Name, OutValue);
}

const char* EContractModifierTypeToString(int32 Value)
{
	return GameDBEnumToString(GEContractModifierTypeNames, Value);
}

bool EDifficultyFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GEDifficultyNames, Name, OutValue);
}

const char* EDifficultyToString(int32 Value)
{
	return GameDBEnumToString(GEDifficultyNames, Value);
}

bool EEasingTypesFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GEEasingTypesNames, Name, OutValue);
}

const char* EEasingTypesToString(int32 Value)
{
	return GameDBEnumToString(GEEasingTypesNames, Value);
}

bool EEpitaphGroupsFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GEEpitaphGroupsNames, Name, OutValue);
}

const char* EEpitaphGroupsToString(int32 Value)
{
	return GameDBEnumToString(GEEpitaphGroupsNames, Value);
}

bool EEthnicityFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GEEthnicityNames, Name, OutValue);
}

const char* EEthnicityToString(int32 Value)
{
	return GameDBEnumToString(GEEthnicityNames, Value);
}

bool EEventFrequencyFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GEEventFrequencyNames, Name, OutValue);
}

const char* EEventFrequencyToString(int32 Value)
{
	return GameDBEnumToString(GEEventFrequencyNames, Value);
}

bool EGenderFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GEGenderNames, Name, OutValue);
}

const char* EGenderToString(int32 Value)
{
	return GameDBEnumToString(GEGenderNames, Value);
}

bool EGuidebookChapterTabFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GEGuidebookChapterTabNames, Name, OutValue);
}

const char* EGuidebookChapterTabToString(int32 Value)
{
	return GameDBEnumToString(GEGuidebookChapterTabNames, Value);
}

bool EGuidebookPageTypesFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GEGuidebookPageTypesNames, Name, OutValue);
}

const char* EGuidebookPageTypesToString(int32 Value)
{
	return GameDBEnumToString(GEGuidebookPageTypesNames, Value);
}

bool EHuntingTypeFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GEHuntingTypeNames, Name, OutValue);
}

const char* EHuntingTypeToString(int32 Value)
{
	return GameDBEnumToString(GEHuntingTypeNames, Value);
}

bool EInvRotationFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GEInvRotationNames, Name, OutValue);
}

const char* EInvRotationToString(int32 Value)
{
	return GameDBEnumToString(GEInvRotationNames, Value);
}

bool EItemTypesFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GEItemTypesNames, Name, OutValue);
}

const char* EItemTypesToString(int32 Value)
{
	return GameDBEnumToString(GEItemTypesNames, Value);
}

bool ELeaderboardsFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GELeaderboardsNames, Name, OutValue);
}

const char* ELeaderboardsToString(int32 Value)
{
	return GameDBEnumToString(GELeaderboardsNames, Value);
}

bool ELocationEventTypesFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GELocationEventTypesNames, Name, OutValue);
}

const char* ELocationEventTypesToString(int32 Value)
{
	return GameDBEnumToString(GELocationEventTypesNames, Value);
}

bool EMinigamesFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GEMinigamesNames, Name, OutValue);
}

const char* EMinigamesToString(int32 Value)
{
	return GameDBEnumToString(GEMinigamesNames, Value);
}

bool EMonthsFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GEMonthsNames, Name, OutValue);
}

const char* EMonthsToString(int32 Value)
{
	return GameDBEnumToString(GEMonthsNames, Value);
}

bool ENotificationActionFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GENotificationActionNames, Name, OutValue);
}

const char* ENotificationActionToString(int32 Value)
{
	return GameDBEnumToString(GENotificationActionNames, Value);
}

bool ENotificationConditionFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GENotificationConditionNames, Name, OutValue);
}

const char* ENotificationConditionToString(int32 Value)
{
	return GameDBEnumToString(GENotificationConditionNames, Value);
}

bool EPaceTypesFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GEPaceTypesNames, Name, OutValue);
}

const char* EPaceTypesToString(int32 Value)
{
	return GameDBEnumToString(GEPaceTypesNames, Value);
}

bool EPeoplesFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GEPeoplesNames, Name, OutValue);
}

const char* EPeoplesToString(int32 Value)
{
	return GameDBEnumToString(GEPeoplesNames, Value);
}

bool EPlayerProgressMarkersFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GEPlayerProgressMarkersNames, Name, OutValue);
}

const char* EPlayerProgressMarkersToString(int32 Value)
{
	return GameDBEnumToString(GEPlayerProgressMarkersNames, Value);
}

bool EPropGroupsFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GEPropGroupsNames, Name, OutValue);
}

const char* EPropGroupsToString(int32 Value)
{
	return GameDBEnumToString(GEPropGroupsNames, Value);
}

bool EQuestLogTypeFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GEQuestLogTypeNames, Name, OutValue);
}

const char* EQuestLogTypeToString(int32 Value)
{
	return GameDBEnumToString(GEQuestLogTypeNames, Value);
}

bool ERationTypesFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GERationTypesNames, Name, OutValue);
}

const char* ERationTypesToString(int32 Value)
{
	return GameDBEnumToString(GERationTypesNames, Value);
}

bool ERiverCaulkOutcomesFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GERiverCaulkOutcomesNames, Name, OutValue);
}

const char* ERiverCaulkOutcomesToString(int32 Value)
{
	return GameDBEnumToString(GERiverCaulkOutcomesNames, Value);
}

bool ERiverCurrentsFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GERiverCurrentsNames, Name, OutValue);
}

const char* ERiverCurrentsToString(int32 Value)
{
	return GameDBEnumToString(GERiverCurrentsNames, Value);
}

bool ERiverFordOutcomesFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GERiverFordOutcomesNames, Name, OutValue);
}

const char* ERiverFordOutcomesToString(int32 Value)
{
	return GameDBEnumToString(GERiverFordOutcomesNames, Value);
}

bool ERiverSurfacesFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GERiverSurfacesNames, Name, OutValue);
}

const char* ERiverSurfacesToString(int32 Value)
{
	return GameDBEnumToString(GERiverSurfacesNames, Value);
}

bool EScenarioEventTypeFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GEScenarioEventTypeNames, Name, OutValue);
}

const char* EScenarioEventTypeToString(int32 Value)
{
	return GameDBEnumToString(GEScenarioEventTypeNames, Value);
}

bool EScoreTypesFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GEScoreTypesNames, Name, OutValue);
}

const char* EScoreTypesToString(int32 Value)
{
	return GameDBEnumToString(GEScoreTypesNames, Value);
}

bool ESettingsKeysFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GESettingsKeysNames, Name, OutValue);
}

const char* ESettingsKeysToString(int32 Value)
{
	return GameDBEnumToString(GESettingsKeysNames, Value);
}

bool ESettingsSectionsFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GESettingsSectionsNames, Name, OutValue);
}

const char* ESettingsSectionsToString(int32 Value)
{
	return GameDBEnumToString(GESettingsSectionsNames, Value);
}

bool ESpeechBubbleActorTypeFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GESpeechBubbleActorTypeNames, Name, OutValue);
}

const char* ESpeechBubbleActorTypeToString(int32 Value)
{
	return GameDBEnumToString(GESpeechBubbleActorTypeNames, Value);
}

bool ESpeechBubbleStylesFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GESpeechBubbleStylesNames, Name, OutValue);
}

const char* ESpeechBubbleStylesToString(int32 Value)
{
	return GameDBEnumToString(GESpeechBubbleStylesNames, Value);
}

bool EStatsFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GEStatsNames, Name, OutValue);
}

const char* EStatsToString(int32 Value)
{
	return GameDBEnumToString(GEStatsNames, Value);
}

bool EStatusEffectTypesFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GEStatusEffectTypesNames, Name, OutValue);
}

const char* EStatusEffectTypesToString(int32 Value)
{
	return GameDBEnumToString(GEStatusEffectTypesNames, Value);
}

bool ETalkEventTypeFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GETalkEventTypeNames, Name, OutValue);
}

const char* ETalkEventTypeToString(int32 Value)
{
	return GameDBEnumToString(GETalkEventTypeNames, Value);
}

bool ETextParamsFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GETextParamsNames, Name, OutValue);
}

const char* ETextParamsToString(int32 Value)
{
	return GameDBEnumToString(GETextParamsNames, Value);
}

bool ETraitsFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GETraitsNames, Name, OutValue);
}

const char* ETraitsToString(int32 Value)
{
	return GameDBEnumToString(GETraitsNames, Value);
}

bool EUIStateTypeFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GEUIStateTypeNames, Name, OutValue);
}

const char* EUIStateTypeToString(int32 Value)
{
	return GameDBEnumToString(GEUIStateTypeNames, Value);
}

bool EUnlockableContractTypeFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GEUnlockableContractTypeNames, Name, OutValue);
}

const char* EUnlockableContractTypeToString(int32 Value)
{
	return GameDBEnumToString(GEUnlockableContractTypeNames, Value);
}

bool EVisualEffectTypesFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GEVisualEffectTypesNames, Name, OutValue);
}

const char* EVisualEffectTypesToString(int32 Value)
{
	return GameDBEnumToString(GEVisualEffectTypesNames, Value);
}

bool EWagonDamageTypeFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GEWagonDamageTypeNames, Name, OutValue);
}

const char* EWagonDamageTypeToString(int32 Value)
{
	return GameDBEnumToString(GEWagonDamageTypeNames, Value);
}

bool EWeatherConditionFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GEWeatherConditionNames, Name, OutValue);
}

const char* EWeatherConditionToString(int32 Value)
{
	return GameDBEnumToString(GEWeatherConditionNames, Value);
}

bool EWeekDaysFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GEWeekDaysNames, Name, OutValue);
}

const char* EWeekDaysToString(int32 Value)
{
	return GameDBEnumToString(GEWeekDaysNames, Value);
}

bool EWeeklyCommunityGoalTeamsFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GEWeeklyCommunityGoalTeamsNames, Name, OutValue);
}

const char* EWeeklyCommunityGoalTeamsToString(int32 Value)
{
	return GameDBEnumToString(GEWeeklyCommunityGoalTeamsNames, Value);
}

bool EWeeklyRewardTierFromString(const char* Name, int32& OutValue)
{
	return GameDBEnumFromString(GEWeeklyRewardTierNames, Name, OutValue);
}

const char* EWeeklyRewardTierToString(int32 Value)
{
	return GameDBEnumToString(GEWeeklyRewardTierNames, Value);
}

const FGameDBEnumNames* const* GetGameDBEnums(int32& OutCount)
{
	static const FGameDBEnumNames* const All[] = {
		&GEAbandonReasonsNames,
		&GEAccessibilitySettingNames,
		&GEAnimationTypesNames,
		&GEAumbraActions_AmbientNames,
		&GEAumbraActions_FoleyNames,
		&GEAumbraActions_MusicNames,
		&GEAumbraActions_SfxNames,
		&GEAumbraActions_UINames,
		&GEBreakDownNames,
		&GECameraEasingNames,
		&GECameraShakeTypeNames,
		&GECategoryInfluenceComparatorsNames,
		&GECategoryInfluencesNames,
		&GECharacterActionNames,
		&GECollectableAnimalSpawnTimeNames,
		&GEContractBountyConditionTypeNames,
		&GEContractModifierTypeNames,
		&GEDifficultyNames,
		&GEEasingTypesNames,
		&GEEpitaphGroupsNames,
		&GEEthnicityNames,
		&GEEventFrequencyNames,
		&GEGenderNames,
		&GEGuidebookChapterTabNames,
		&GEGuidebookPageTypesNames,
		&GEHuntingTypeNames,
		&GEInvRotationNames,
		&GEItemTypesNames,
		&GELeaderboardsNames,
		&GELocationEventTypesNames,
		&GEMinigamesNames,
		&GEMonthsNames,
		&GENotificationActionNames,
		&GENotificationConditionNames,
		&GEPaceTypesNames,
		&GEPeoplesNames,
		&GEPlayerProgressMarkersNames,
		&GEPropGroupsNames,
		&GEQuestLogTypeNames,
		&GERationTypesNames,
		&GERiverCaulkOutcomesNames,
		&GERiverCurrentsNames,
		&GERiverFordOutcomesNames,
		&GERiverSurfacesNames,
		&GEScenarioEventTypeNames,
		&GEScoreTypesNames,
		&GESettingsKeysNames,
		&GESettingsSectionsNames,
		&GESpeechBubbleActorTypeNames,
		&GESpeechBubbleStylesNames,
		&GEStatsNames,
		&GEStatusEffectTypesNames,
		&GETalkEventTypeNames,
		&GETextParamsNames,
		&GETraitsNames,
		&GEUIStateTypeNames,
		&GEUnlockableContractTypeNames,
		&GEVisualEffectTypesNames,
		&GEWagonDamageTypeNames,
		&GEWeatherConditionNames,
		&GEWeekDaysNames,
		&GEWeeklyCommunityGoalTeamsNames,
		&GEWeeklyRewardTierNames,
	};
	OutCount = 63;
	return All;
}
