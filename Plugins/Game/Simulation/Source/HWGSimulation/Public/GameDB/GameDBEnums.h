// Generated from the game database schema by Schema/GameDB/generate.py; do not edit.
#pragma once

// The game-data enums and their name conversions.

#include "Core/CoreTypes.h"
#include "GameDB/GameDBEnumNames.h"

enum class EAbandonReasons : uint8
{
	None = 0,
	Despair = 1,
	Away = 2,
	Missing = 3,
	NotPresent = 4,
};

enum class EAccessibilitySetting : uint8
{
	AutoCollectAnimals = 0,
	DisableEventTimers = 1,
	DisableScreenShake = 2,
	HighContrastMode = 3,
	SpeakEventText = 4,
};

enum class EAnimationTypes : uint8
{
	None = 0,
	Attack = 1,
	BraceRiver = 2,
	CaulkIdle = 3,
	CaulkOverturn = 4,
	Celebrate = 5,
	Cough = 6,
	Dead = 7,
	Death = 8,
	DeathWater = 9,
	Dysentery = 10,
	Force_Idle = 11,
	Force_Walk = 12,
	Give = 13,
	Hunt_AimIdle = 14,
	Hunt_Alert = 15,
	Hunt_Idle = 16,
	Hunt_Lower = 17,
	Hunt_PutAway = 18,
	Hunt_Raise = 19,
	Hunt_Reload = 20,
	Hunt_Reveal = 21,
	Hunt_Shoot = 22,
	Hunt_ToAlert = 23,
	Idle = 24,
	Idle_Disappointed = 25,
	Idle_Resting_A = 26,
	Idle_Resting_B = 27,
	Idle_Resting_C = 28,
	IdleCough = 29,
	IdleHighMorale = 30,
	IdleLowHealth = 31,
	IdleLowHygiene = 32,
	IdleLowMorale = 33,
	IdleLowStamina = 34,
	Overturn = 35,
	PickUp = 36,
	Run = 37,
	Special1 = 38,
	Special2 = 39,
	Special3 = 40,
	Special4 = 41,
	Special5 = 42,
	Stuck = 43,
	Swim = 44,
	Talk = 45,
	TipOver = 46,
	Vomit = 47,
	Wagon_Paddle_01 = 48,
	Walk = 49,
	Walk_Starvation = 50,
	WalkHighMorale = 51,
	WalkLowHealth = 52,
	WalkLowHygiene = 53,
	WalkLowMorale = 54,
	WalkLowStamina = 55,
	WalkRiver = 56,
	WashAway = 57,
	Repair = 58,
	PlayInstrument = 59,
	Crowd_Idle = 60,
	Crowd_Cheer = 61,
	Knockback = 62,
	Special6 = 63,
	Special7 = 64,
	PickAxe = 65,
};

enum class EAumbraActions_Ambient : uint8
{
	WG_AMB_PAD_Env_Set_Amber_Springs = 0,
	WG_AMB_PAD_Env_Set_Blue_Mountain = 1,
	WG_AMB_PAD_Env_Set_Blue_River = 2,
	WG_AMB_PAD_Env_Set_Chapel_Rock = 3,
	WG_AMB_PAD_Env_Set_Crown_Rock = 4,
	WG_AMB_PAD_Env_Set_Fort_Barrow = 5,
	WG_AMB_PAD_Env_Set_Fort_Brennan = 6,
	WG_AMB_PAD_Env_Set_Fort_Halden = 7,
	WG_AMB_PAD_Env_Set_Fort_Keller = 8,
	WG_AMB_PAD_Env_Set_Fort_Keller_Clearing = 9,
	WG_AMB_PAD_Env_Set_Fort_Lanning = 10,
	WG_AMB_PAD_Env_Set_Fort_Norwood = 11,
	WG_AMB_PAD_Env_Set_Green_River_North = 12,
	WG_AMB_PAD_Env_Set_Green_River_South = 13,
	WG_AMB_PAD_Env_Set_Hollow_Wells = 14,
	WG_AMB_PAD_Env_Set_Ironwood = 15,
	WG_AMB_PAD_Env_Set_Ironwood_Rock = 16,
	WG_AMB_PAD_Env_Set_Junction_Developed = 17,
	WG_AMB_PAD_Env_Set_Junction_Undeveloped = 18,
	WG_AMB_PAD_Env_Set_Kestrel_River = 19,
	WG_AMB_PAD_Env_Set_Millers_Station = 20,
	WG_AMB_PAD_Env_Set_Verdane = 21,
	WG_AMB_PAD_Env_Set_Parting_Of_The_Roads = 22,
	WG_AMB_PAD_Env_Set_Salt_Springs = 23,
	WG_AMB_PAD_Env_Set_Sawyer_Mill = 24,
	WG_AMB_PAD_Env_Set_The_Broad_River = 25,
	WG_AMB_PAD_Env_Set_The_Gorge = 26,
	WG_AMB_PAD_Env_Set_The_Last_Spike = 27,
	WG_AMB_PAD_Env_Set_Twin_Island_Crossing = 28,
	WG_AMB_PAD_Env_Set_Twin_Island_Crossing_1 = 29,
	WG_AMB_PAD_Env_Set_Twin_Island_Crossing_2 = 30,
	WG_AMB_PAD_Env_Set_Twin_Island_Lookout = 31,
	WG_AMB_SET_Day = 32,
	WG_AMB_SET_Night = 33,
	WG_AMB_WEATHER_SET_Rain_Light = 34,
	WG_AMB_WEATHER_SET_Rain_Moderate = 35,
	WG_AMB_WEATHER_SET_Rain_None = 36,
	WG_AMB_WEATHER_SET_Rain_Storm = 37,
	WG_AMB_WEATHER_SET_Snow_Dead_Storm = 38,
	WG_AMB_WEATHER_SET_Snow_Light = 39,
	WG_AMB_WEATHER_SET_Snow_Moderate = 40,
	WG_AMB_WEATHER_SET_Snow_None = 41,
	WG_AMB_WEATHER_SET_Snow_Storm = 42,
	Play_WG_AMB_SPT_Animal_Buffalo = 43,
	Play_WG_AMB_SPT_Animal_Cattle = 44,
	Play_WG_AMB_SPT_Animal_Cow = 45,
	Play_WG_AMB_SPT_Animal_Horse = 46,
	Play_WG_AMB_SPT_Bull_Idle = 47,
	Play_WG_AMB_WEATHER_Dust = 48,
	Stop_WG_AMB_SPT_Bull_Idle = 49,
	Stop_WG_AMB_WEATHER_Dust = 50,
};

enum class EAumbraActions_Foley : uint8
{
	WG_FOL_SET_Surface_Dirt = 0,
	WG_FOL_SET_Surface_Mud = 1,
	WG_FOL_SET_Surface_Sand = 2,
	WG_FOL_SET_Surface_Snow = 3,
	Play_WG_FOL_Animal_Bear_Attack = 4,
	Play_WG_FOL_Animal_Bear_Die = 5,
	Play_WG_FOL_Animal_Beaver_Die = 6,
	Play_WG_FOL_Animal_Buffalo_Die = 7,
	Play_WG_FOL_Animal_Buffalo_Herd_Leave = 8,
	Play_WG_FOL_Animal_Cattle_Herd_Leave = 9,
	Play_WG_FOL_Animal_Cattle_Single_Moo = 10,
	Play_WG_FOL_Animal_Coyote_Die = 11,
	Play_WG_FOL_Animal_Deer_Die = 12,
	Play_WG_FOL_Animal_Dog_Bark_Generic = 13,
	Play_WG_FOL_Animal_Dog_Bark_Happy = 14,
	Play_WG_FOL_Animal_Fox_Die = 15,
	Play_WG_FOL_Animal_Rabbit_Die = 16,
	Play_WG_FOL_Animal_Squirrel_Die = 17,
	Play_WG_FOL_CINE_Anim_Anvil_Drop = 18,
	Play_WG_FOL_CINE_Anim_Anvil_Grab = 19,
	Play_WG_FOL_CINE_Anim_Anvil_Hit = 20,
	Play_WG_FOL_CINE_Anim_Blower = 21,
	Play_WG_FOL_CINE_Anim_Camera_Flash = 22,
	Play_WG_FOL_CINE_Anim_Horse_Sequence = 23,
	Play_WG_FOL_CINE_Anim_HumanSlurp = 24,
	Play_WG_FOL_CINE_Anim_RailRoad_Nail_Hit = 25,
	Play_WG_FOL_CINE_Anim_Saw_Lp = 26,
	Play_WG_FOL_CINE_Anim_Saw_Stop = 27,
	Play_WG_FOL_CINE_Anim_Sharpening_Axe_Lp = 28,
	Play_WG_FOL_CINE_Anim_Sharpening_Axe_Off = 29,
	Play_WG_FOL_CINE_Anim_Sharpening_Axe_On = 30,
	Play_WG_FOL_CINE_Anim_Sharpening_Axe_Stop = 31,
	Play_WG_FOL_CINE_Anim_Well_Pull = 32,
	Play_WG_FOL_CINE_Anim_Well_Release = 33,
	Play_WG_FOL_Characters_BodyFall = 34,
	Play_WG_FOL_Characters_Footsteps = 35,
	Play_WG_FOL_Characters_Hit_Harris = 36,
	Play_WG_FOL_Critter_Encounter = 37,
	Play_WG_FOL_Critter_Encounter_Filla_Ma_Loo_Fly = 38,
	Play_WG_FOL_Critter_Encounter_Flambeau_Amber_Walk = 39,
	Play_WG_FOL_Critter_Encounter_Hoop_Snake_Hiss_In = 40,
	Play_WG_FOL_Critter_Encounter_Hoop_Snake_Hiss_Out = 41,
	Play_WG_FOL_Critter_Encounter_Hoop_Snake_Roll_In = 42,
	Play_WG_FOL_Critter_Encounter_Hoop_Snake_Roll_Out = 43,
	Play_WG_FOL_Critter_Encounter_Squonk_Cry = 44,
	Play_WG_FOL_Critter_Encounter_Squonk_Dissolve = 45,
	Play_WG_FOL_Critter_Journal = 46,
	Play_WG_FOL_Dynamite_Explosion = 47,
	Play_WG_FOL_Dynamite_Fuse_Burning = 48,
	Play_WG_FOL_Ferry_Coming = 49,
	Play_WG_FOL_Ferry_Lp = 50,
	Play_WG_FOL_Fishing_Fish_Bite = 51,
	Play_WG_FOL_Fishing_Fish_Nibble = 52,
	Play_WG_FOL_Fishing_Player_Fail = 53,
	Play_WG_FOL_Fishing_Player_Succeed = 54,
	Play_WG_FOL_Fishing_Rod_Cast = 55,
	Play_WG_FOL_Fishing_Rod_CastHold_Charge = 56,
	Play_WG_FOL_Fishing_Rod_CastHold_ChargeMax = 57,
	Play_WG_FOL_Fishing_Rod_CastHold_Release = 58,
	Play_WG_FOL_Fishing_Rod_CastHold_Start = 59,
	Play_WG_FOL_Fishing_Rod_Reel_In_Catch_Lp = 60,
	Play_WG_FOL_Fishing_Rod_Reel_In_Catch_Stop = 61,
	Play_WG_FOL_Fishing_Rod_Reel_In_Empty = 62,
	Play_WG_FOL_Fishing_Rod_Splash = 63,
	Play_WG_FOL_Gun_Bullet_Impact_Flesh = 64,
	Play_WG_FOL_Gun_Bullet_Impact_Glass = 65,
	Play_WG_FOL_Gun_Bullet_Impact_Ricochet = 66,
	Play_WG_FOL_Gun_Bullet_Impact_TinCan = 67,
	Play_WG_FOL_Gun_Minigame_Shot = 68,
	Play_WG_FOL_Gun_NoAmmo = 69,
	Play_WG_FOL_Gun_Reload = 70,
	Play_WG_FOL_Gun_Shot = 71,
	Play_WG_FOL_Horse_Walk_Lp = 72,
	Play_WG_FOL_Horse_Walk_Water_In = 73,
	Play_WG_FOL_Horse_Walk_Water_Out = 74,
	Play_WG_FOL_Pickaxe_Digging = 75,
	Play_WG_FOL_WagonWind_Lp = 76,
	Play_WG_FOL_Wagon_Break = 77,
	Play_WG_FOL_Wagon_Damaged = 78,
	Play_WG_FOL_Wagon_Drown = 79,
	Play_WG_FOL_Wagon_Explode = 80,
	Play_WG_FOL_Wagon_Hit_Obstacle = 81,
	Play_WG_FOL_Wagon_Lp = 82,
	Play_WG_FOL_Wagon_Minigame_Raft_Move = 83,
	Play_WG_FOL_Wagon_NPC_Lp = 84,
	Play_WG_FOL_Wagon_Water = 85,
	Play_WG_FOL_Wagon_Water_Out = 86,
	Stop_WG_FOL_Critter_Journal = 87,
	Stop_WG_FOL_Ferry_Lp = 88,
	Stop_WG_FOL_Horse_Walk_Lp = 89,
	Stop_WG_FOL_WagonWind_Lp = 90,
	Stop_WG_FOL_Wagon_Lp = 91,
	Stop_WG_FOL_Wagon_NPC_Lp = 92,
};

enum class EAumbraActions_Music : uint8
{
	WG_MUSIC_GALLERY_A_Whisper_Of_Winter = 0,
	WG_MUSIC_GALLERY_Around_The_Campfire = 1,
	WG_MUSIC_GALLERY_Aurum_Waves = 2,
	WG_MUSIC_GALLERY_Californian_Dreams = 3,
	WG_MUSIC_GALLERY_Horizon_Calling = 4,
	WG_MUSIC_GALLERY_Maroon_Skies = 5,
	WG_MUSIC_GALLERY_Of_The_Land = 6,
	WG_MUSIC_GALLERY_On_Windswept_Plains = 7,
	WG_MUSIC_GALLERY_Sunny_Days = 8,
	WG_MUSIC_GALLERY_The_Ballad_Of_Tobias_Marwick = 9,
	WG_MUSIC_GALLERY_The_Hope_Of_Tomorrow = 10,
	WG_MUSIC_GALLERY_The_Lands_Pulse = 11,
	WG_MUSIC_GALLERY_The_Long_Road = 12,
	WG_MUSIC_GALLERY_The_Trekwood = 13,
	WG_MUSIC_GALLERY_Trail_Of_The_Beyond = 14,
	WG_MUSIC_GALLERY_Trails_End = 15,
	WG_MUSIC_GALLERY_Two_Thousand_Miles = 16,
	WG_MUSIC_GALLERY_Under_The_Sun = 17,
	WG_MUSIC_GALLERY_Westward_Bound = 18,
	WG_MUSIC_GALLERY_Where_The_Heart_Is = 19,
	WG_MUSIC_GALLERY_Winter_Approach = 20,
	WG_MUSIC_Menu_ShuffleModeOff = 21,
	WG_MUSIC_Menu_ShuffleModeOn = 22,
	WG_MUSIC_Play_Accordion_Stinger = 23,
	WG_MUSIC_Play_Band = 24,
	WG_MUSIC_Play_Banjo_Stinger = 25,
	WG_MUSIC_Play_Bass_Stinger = 26,
	WG_MUSIC_Play_Fiddle_Stinger = 27,
	WG_MUSIC_Play_Global_Music = 28,
	WG_MUSIC_Play_Guitar_Stinger = 29,
	WG_MUSIC_Play_Party_Member_Dies = 30,
	WG_MUSIC_Play_Tall_Tales_Duel = 31,
	WG_MUSIC_Set_Accordion_Disabled = 32,
	WG_MUSIC_Set_Accordion_Enabled = 33,
	WG_MUSIC_Set_Approching_California = 34,
	WG_MUSIC_Set_Approching_Verdane = 35,
	WG_MUSIC_Set_Backing_Track_Disabled = 36,
	WG_MUSIC_Set_Backing_Track_Enabled = 37,
	WG_MUSIC_Set_Banjo_Disabled = 38,
	WG_MUSIC_Set_Banjo_Enabled = 39,
	WG_MUSIC_Set_California = 40,
	WG_MUSIC_Set_Cinematic_Transition = 41,
	WG_MUSIC_Set_Double_Bass_Disabled = 42,
	WG_MUSIC_Set_Double_Bass_Enabled = 43,
	WG_MUSIC_Set_Event = 44,
	WG_MUSIC_Set_Fiddle_Disabled = 45,
	WG_MUSIC_Set_Fiddle_Enabled = 46,
	WG_MUSIC_Set_Frail_Monument = 47,
	WG_MUSIC_Set_Frail_Monument_Grave = 48,
	WG_MUSIC_Set_Game_Over = 49,
	WG_MUSIC_Set_Guitar_Disabled = 50,
	WG_MUSIC_Set_Guitar_Enabled = 51,
	WG_MUSIC_Set_Gunslinger = 52,
	WG_MUSIC_Set_Location = 53,
	WG_MUSIC_Set_Location_Cinematic = 54,
	WG_MUSIC_Set_Lost_Hollow = 55,
	WG_MUSIC_Set_Main_Menu = 56,
	WG_MUSIC_Set_Map_Transition = 57,
	WG_MUSIC_Set_Meteorite_Hunt = 58,
	WG_MUSIC_Set_Minigame_Fishing = 59,
	WG_MUSIC_Set_Minigame_Fishing_Outro = 60,
	WG_MUSIC_Set_Minigame_Hunt = 61,
	WG_MUSIC_Set_Minigame_Hunt_Outro = 62,
	WG_MUSIC_Set_Minigame_Meteorite_Hunt = 63,
	WG_MUSIC_Set_Minigame_Meteorite_Hunt_Outro = 64,
	WG_MUSIC_Set_Minigame_River_Raft = 65,
	WG_MUSIC_Set_Minigame_River_Raft_Outro = 66,
	WG_MUSIC_Set_Native_American = 67,
	WG_MUSIC_Set_Non_Native_American = 68,
	WG_MUSIC_Set_Verdane_Dragoons = 69,
	WG_MUSIC_Set_PauseMenu_Global = 70,
	WG_MUSIC_Set_PauseMenu_Map = 71,
	WG_MUSIC_Set_Preparation = 72,
	WG_MUSIC_Set_Reaching_California = 73,
	WG_MUSIC_Set_Reaching_Verdane = 74,
	WG_MUSIC_Set_Score_Screen = 75,
	WG_MUSIC_Set_The_Inventor = 76,
	WG_MUSIC_Set_Travel = 77,
	WG_MUSIC_Set_Win = 78,
	WG_MUSIC_Set_Year_Change = 79,
	WG_MUSIC_Stop_Global_Music = 80,
};

enum class EAumbraActions_Sfx : uint8
{
	Play_WG_SFX_Vellmark_Splash_Screen = 0,
	Play_WG_SFX_Vellmark_Splash_Screen_Part1 = 1,
	Play_WG_SFX_Vellmark_Splash_Screen_Part2 = 2,
	Stop_WG_SFX_Vellmark_Splash_Screen = 3,
};

enum class EAumbraActions_UI : uint8
{
	WG_UI_SET_Critter_Journal_Belled_Buzzard = 0,
	WG_UI_SET_Critter_Journal_Cactus_Cat = 1,
	WG_UI_SET_Critter_Journal_Dungavenhooter = 2,
	WG_UI_SET_Critter_Journal_Filla_Ma_Loo = 3,
	WG_UI_SET_Critter_Journal_Flambeau_Amber = 4,
	WG_UI_SET_Critter_Journal_Fur_Bearing_Trout = 5,
	WG_UI_SET_Critter_Journal_Gillygaloo = 6,
	WG_UI_SET_Critter_Journal_Hodag = 7,
	WG_UI_SET_Critter_Journal_Hoop_Snake = 8,
	WG_UI_SET_Critter_Journal_Hugag = 9,
	WG_UI_SET_Critter_Journal_Jackalope = 10,
	WG_UI_SET_Critter_Journal_Joint_Snake = 11,
	WG_UI_SET_Critter_Journal_Snipe = 12,
	WG_UI_SET_Critter_Journal_Squonk = 13,
	WG_UI_SET_Critter_Journal_Upland_Trout = 14,
	WG_UI_SET_Critter_Journal_Whirligig_Fish = 15,
	Play_WG_UI_BlackFrame = 16,
	Play_WG_UI_Critter_Journal = 17,
	Play_WG_UI_IG_Departure_Intro = 18,
	Play_WG_UI_IG_Departure_Outro = 19,
	Play_WG_UI_IG_Departure_Select_Generic = 20,
	Play_WG_UI_IG_Departure_Select_Location = 21,
	Play_WG_UI_IG_Event_Campsite_Leave = 22,
	Play_WG_UI_IG_Event_Campsite_Set_Up = 23,
	Play_WG_UI_IG_Event_Failed = 24,
	Play_WG_UI_IG_Event_Fishing_Succeed = 25,
	Play_WG_UI_IG_Event_FrailMonument_Mary_Giggling = 26,
	Play_WG_UI_IG_Event_Hunt_GetDressed = 27,
	Play_WG_UI_IG_Event_Injury_Heal = 28,
	Play_WG_UI_IG_Event_Inventor_Falls = 29,
	Play_WG_UI_IG_Event_Inventor_Hammer_Hit = 30,
	Play_WG_UI_IG_Event_Inventor_Tornado = 31,
	Play_WG_UI_IG_Event_NatureGift_Gold_Fall = 32,
	Play_WG_UI_IG_Event_Outro = 33,
	Play_WG_UI_IG_Event_Ressources_Collect = 34,
	Play_WG_UI_IG_Event_Salvage_Add_Survivor = 35,
	Play_WG_UI_IG_Event_Salvage_Failed = 36,
	Play_WG_UI_IG_Event_Salvage_Remove_Survivor = 37,
	Play_WG_UI_IG_Event_Salvage_Succeed = 38,
	Play_WG_UI_IG_Event_Select_Confirmed = 39,
	Play_WG_UI_IG_Event_Select_Generic = 40,
	Play_WG_UI_IG_Event_ShinyThings_Crow = 41,
	Play_WG_UI_IG_Event_Suceed = 42,
	Play_WG_UI_IG_Event_Wagon_Issues_Repair = 43,
	Play_WG_UI_IG_Feedback_Crowd_Loud = 44,
	Play_WG_UI_IG_Feedback_Crowd_Moderate = 45,
	Play_WG_UI_IG_Feedback_Crowd_Soft = 46,
	Play_WG_UI_IG_Feedback_Energy_Down = 47,
	Play_WG_UI_IG_Feedback_Energy_Up = 48,
	Play_WG_UI_IG_Feedback_Gold_Fever = 49,
	Play_WG_UI_IG_Feedback_Gold_Gain = 50,
	Play_WG_UI_IG_Feedback_Health_Status = 51,
	Play_WG_UI_IG_Feedback_Health_Status_Cured = 52,
	Play_WG_UI_IG_Feedback_Objective_Complete = 53,
	Play_WG_UI_IG_Feedback_Smokey_Status = 54,
	Play_WG_UI_IG_LocationMenu_Depart_Confirmed = 55,
	Play_WG_UI_IG_LocationMenu_Depart_Hold = 56,
	Play_WG_UI_IG_LocationMenu_Intro = 57,
	Play_WG_UI_IG_MAP_Back = 58,
	Play_WG_UI_IG_MAP_BlueFlash_Lp = 59,
	Play_WG_UI_IG_MAP_GreenFlash_Lp = 60,
	Play_WG_UI_IG_MAP_Select_Location = 61,
	Play_WG_UI_IG_MAP_Select_Travel = 62,
	Play_WG_UI_IG_Minigame_Fishing_BasicFish = 63,
	Play_WG_UI_IG_Minigame_Fishing_GoldenFish = 64,
	Play_WG_UI_IG_Minigame_Fishing_ScoreModifier_Increase = 65,
	Play_WG_UI_IG_Minigame_Hunt_Counter_End = 66,
	Play_WG_UI_IG_Minigame_Hunt_Counter_Food_End = 67,
	Play_WG_UI_IG_Minigame_Hunt_Counter_Food_Lp = 68,
	Play_WG_UI_IG_Minigame_Hunt_Counter_Start = 69,
	Play_WG_UI_IG_Minigame_Hunt_Transition_In = 70,
	Play_WG_UI_IG_Minigame_Raft_Score_Final = 71,
	Play_WG_UI_IG_Minigame_Raft_Score_Multiplier_Up = 72,
	Play_WG_UI_IG_Skill_Check_Fail = 73,
	Play_WG_UI_IG_Skill_Check_Fail_Reveal = 74,
	Play_WG_UI_IG_Skill_Check_Pass = 75,
	Play_WG_UI_IG_Skill_Check_Pass_Reveal = 76,
	Play_WG_UI_IG_Text_Keyword = 77,
	Play_WG_UI_IG_Text_Tap_End = 78,
	Play_WG_UI_IG_Text_Tap_Generic = 79,
	Play_WG_UI_IG_Text_Typing_Lp = 80,
	Play_WG_UI_IG_Travel_Item_Fall_Generic = 81,
	Play_WG_UI_IG_Travel_Item_Fall_Specific_Accordion = 82,
	Play_WG_UI_IG_Travel_Item_Fall_Specific_Banjo = 83,
	Play_WG_UI_IG_Travel_Item_Fall_Specific_DoubleBass = 84,
	Play_WG_UI_IG_Travel_Item_Fall_Specific_Fiddle = 85,
	Play_WG_UI_IG_Travel_Item_Fall_Specific_Guitar = 86,
	Play_WG_UI_IG_Travel_Regenerate_Stat = 87,
	Play_WG_UI_IG_Travel_Roll_Characters = 88,
	Play_WG_UI_IG_Travel_Scroll_Characters = 89,
	Play_WG_UI_IG_Travel_Select_Exit = 90,
	Play_WG_UI_IG_Travel_Select_Generic = 91,
	Play_WG_UI_IG_Travel_Switch_Tab = 92,
	Play_WG_UI_IG_Travel_Switch_Tab_Characters = 93,
	Play_WG_UI_IG_Travel_Switch_Tab_Guide = 94,
	Play_WG_UI_IG_Travel_Switch_Tab_Inventory = 95,
	Play_WG_UI_IG_Travel_Switch_Tab_Map = 96,
	Play_WG_UI_IG_Travel_Time_FoodCounter = 97,
	Play_WG_UI_IG_Travel_Time_Intro = 98,
	Play_WG_UI_IG_Travel_Time_Outro = 99,
	Play_WG_UI_IG_Travel_Time_Split = 100,
	Play_WG_UI_IG_Travel_Time_Switch = 101,
	Play_WG_UI_IG_XP_Gain_High = 102,
	Play_WG_UI_IG_XP_Gain_Low = 103,
	Play_WG_UI_IG_XP_Notification = 104,
	Play_WG_UI_MENU_CINE_Congratulations = 105,
	Play_WG_UI_MENU_CINE_Continue = 106,
	Play_WG_UI_MENU_CINE_CurrentScore = 107,
	Play_WG_UI_MENU_CINE_Outro = 108,
	Play_WG_UI_MENU_CINE_Reaching_Verdane = 109,
	Play_WG_UI_MENU_CINE_Total = 110,
	Play_WG_UI_MENU_CINE_TravelBonus_Added = 111,
	Play_WG_UI_MENU_CINE_TravelBonus_Appear = 112,
	Play_WG_UI_MENU_PREPA_Characters_End_Selection = 113,
	Play_WG_UI_MENU_PREPA_Characters_Rename_Canceled = 114,
	Play_WG_UI_MENU_PREPA_Characters_Rename_Confirmed = 115,
	Play_WG_UI_MENU_PREPA_Characters_Rename_Confirmed_All = 116,
	Play_WG_UI_MENU_PREPA_Characters_Rename_Select = 117,
	Play_WG_UI_MENU_PREPA_Characters_Select = 118,
	Play_WG_UI_MENU_PREPA_Characters_Whoosh = 119,
	Play_WG_UI_MENU_PREPA_Shop_Add_To_Wagon = 120,
	Play_WG_UI_MENU_PREPA_Shop_Drop_Accordion = 121,
	Play_WG_UI_MENU_PREPA_Shop_Drop_Axle = 122,
	Play_WG_UI_MENU_PREPA_Shop_Drop_Banjo = 123,
	Play_WG_UI_MENU_PREPA_Shop_Drop_Book = 124,
	Play_WG_UI_MENU_PREPA_Shop_Drop_Bullets = 125,
	Play_WG_UI_MENU_PREPA_Shop_Drop_Clothes = 126,
	Play_WG_UI_MENU_PREPA_Shop_Drop_Coffee = 127,
	Play_WG_UI_MENU_PREPA_Shop_Drop_Coin = 128,
	Play_WG_UI_MENU_PREPA_Shop_Drop_DoubleBass = 129,
	Play_WG_UI_MENU_PREPA_Shop_Drop_Fiddle = 130,
	Play_WG_UI_MENU_PREPA_Shop_Drop_Flour = 131,
	Play_WG_UI_MENU_PREPA_Shop_Drop_Fodder = 132,
	Play_WG_UI_MENU_PREPA_Shop_Drop_Grease = 133,
	Play_WG_UI_MENU_PREPA_Shop_Drop_Guitar = 134,
	Play_WG_UI_MENU_PREPA_Shop_Drop_Gun = 135,
	Play_WG_UI_MENU_PREPA_Shop_Drop_Harmonica = 136,
	Play_WG_UI_MENU_PREPA_Shop_Drop_HerbalRemedy = 137,
	Play_WG_UI_MENU_PREPA_Shop_Drop_Knife = 138,
	Play_WG_UI_MENU_PREPA_Shop_Drop_Meat = 139,
	Play_WG_UI_MENU_PREPA_Shop_Drop_Medicine = 140,
	Play_WG_UI_MENU_PREPA_Shop_Drop_Meteor = 141,
	Play_WG_UI_MENU_PREPA_Shop_Drop_PartyMember = 142,
	Play_WG_UI_MENU_PREPA_Shop_Drop_Pelt = 143,
	Play_WG_UI_MENU_PREPA_Shop_Drop_Toolbox = 144,
	Play_WG_UI_MENU_PREPA_Shop_Drop_Trap = 145,
	Play_WG_UI_MENU_PREPA_Shop_Drop_Wheel = 146,
	Play_WG_UI_MENU_PREPA_Shop_Drop_Yoke = 147,
	Play_WG_UI_MENU_PREPA_Shop_Intro = 148,
	Play_WG_UI_MENU_PREPA_Shop_Pay = 149,
	Play_WG_UI_MENU_PREPA_Shop_PickUp_Accordion = 150,
	Play_WG_UI_MENU_PREPA_Shop_PickUp_Axle = 151,
	Play_WG_UI_MENU_PREPA_Shop_PickUp_Banjo = 152,
	Play_WG_UI_MENU_PREPA_Shop_PickUp_Book = 153,
	Play_WG_UI_MENU_PREPA_Shop_PickUp_Bullets = 154,
	Play_WG_UI_MENU_PREPA_Shop_PickUp_Clothes = 155,
	Play_WG_UI_MENU_PREPA_Shop_PickUp_Coffee = 156,
	Play_WG_UI_MENU_PREPA_Shop_PickUp_Coin = 157,
	Play_WG_UI_MENU_PREPA_Shop_PickUp_DoubleBass = 158,
	Play_WG_UI_MENU_PREPA_Shop_PickUp_Fiddle = 159,
	Play_WG_UI_MENU_PREPA_Shop_PickUp_Flour = 160,
	Play_WG_UI_MENU_PREPA_Shop_PickUp_Fodder = 161,
	Play_WG_UI_MENU_PREPA_Shop_PickUp_Grease = 162,
	Play_WG_UI_MENU_PREPA_Shop_PickUp_Guitar = 163,
	Play_WG_UI_MENU_PREPA_Shop_PickUp_Gun = 164,
	Play_WG_UI_MENU_PREPA_Shop_PickUp_Harmonica = 165,
	Play_WG_UI_MENU_PREPA_Shop_PickUp_HerbalRemedy = 166,
	Play_WG_UI_MENU_PREPA_Shop_PickUp_Knife = 167,
	Play_WG_UI_MENU_PREPA_Shop_PickUp_Meat = 168,
	Play_WG_UI_MENU_PREPA_Shop_PickUp_Medicine = 169,
	Play_WG_UI_MENU_PREPA_Shop_PickUp_Meteor = 170,
	Play_WG_UI_MENU_PREPA_Shop_PickUp_PartyMember = 171,
	Play_WG_UI_MENU_PREPA_Shop_PickUp_Pelt = 172,
	Play_WG_UI_MENU_PREPA_Shop_PickUp_Toolbox = 173,
	Play_WG_UI_MENU_PREPA_Shop_PickUp_Trap = 174,
	Play_WG_UI_MENU_PREPA_Shop_PickUp_Wheel = 175,
	Play_WG_UI_MENU_PREPA_Shop_PickUp_Yoke = 176,
	Play_WG_UI_MENU_PREPA_Shop_Rotate = 177,
	Play_WG_UI_MENU_PREPA_Shop_Select_Checkout = 178,
	Play_WG_UI_MENU_PREPA_Shop_Select_Continue_Purchase = 179,
	Play_WG_UI_MENU_PREPA_Shop_Select_Wagon = 180,
	Play_WG_UI_MENU_PREPA_Shop_Switch_Tab = 181,
	Play_WG_UI_MENU_SCORE_Confirm_Generic = 182,
	Play_WG_UI_MENU_SCORE_Edit = 183,
	Play_WG_UI_MENU_SCORE_GameOver_Intro = 184,
	Play_WG_UI_MENU_SCORE_GraveStone = 185,
	Play_WG_UI_MENU_SCORE_GuideBookChallenges_Confirmed = 186,
	Play_WG_UI_MENU_SCORE_Modifier_Score = 187,
	Play_WG_UI_MENU_SCORE_Modifier_XP = 188,
	Play_WG_UI_MENU_SCORE_NewBest = 189,
	Play_WG_UI_MENU_SCORE_Recap_City_Reached = 190,
	Play_WG_UI_MENU_SCORE_Recap_End = 191,
	Play_WG_UI_MENU_SCORE_Recap_Miles_Lp = 192,
	Play_WG_UI_MENU_SCORE_Result_Unlock = 193,
	Play_WG_UI_MENU_SCORE_Result_Unlock_Whoosh = 194,
	Play_WG_UI_MENU_SCORE_Total_Generic = 195,
	Play_WG_UI_MENU_SCORE_Total_XP = 196,
	Play_WG_UI_MENU_SCORE_Trophy_Complete = 197,
	Play_WG_UI_MENU_SCORE_Trophy_Counter_Lp = 198,
	Play_WG_UI_MENU_SCORE_Trophy_Counter_Stop = 199,
	Play_WG_UI_MENU_TITLE_Back = 200,
	Play_WG_UI_MENU_TITLE_Select = 201,
	Play_WG_UI_MENU_TITLE_Select_Transition = 202,
	Play_WG_UI_MENU_TITLE_Transition_Choose_Game = 203,
	Play_WG_UI_MENU_TITLE_Transition_Down = 204,
	Play_WG_UI_MENU_TITLE_Transition_UI = 205,
	Play_WG_UI_MENU_TITLE_Transition_Up = 206,
	Play_WG_UI_MENU_TITLE_Transition_Zoom_In = 207,
	Play_WG_UI_MENU_Year_Change = 208,
	Play_WG_UI_Transition_Entering_Cine = 209,
	Play_WG_UI_Whoosh_Transitions = 210,
	Stop_WG_UI_Critter_Journal = 211,
	Stop_WG_UI_IG_LocationMenu_Depart_Hold = 212,
	Stop_WG_UI_IG_MAP_BlueFlash_Lp = 213,
	Stop_WG_UI_IG_MAP_GreenFlash_Lp = 214,
	Stop_WG_UI_IG_Text_Typing_Lp = 215,
};

enum class EBreakDown : uint8
{
	None = 0,
	WagonWheel = 1,
	WagonTongue = 2,
	WagonAxle = 3,
	NoOxen = 4,
	Fire = 5,
	KaboomFire = 6,
};

enum class ECameraEasing : uint8
{
	Linear = 0,
	EaseIn = 1,
	EaseOut = 2,
	EaseInOut = 3,
};

enum class ECameraShakeType : uint8
{
	None = 0,
	Light = 1,
	Medium = 2,
	Heavy = 3,
};

enum class ECategoryInfluenceComparators : uint8
{
	Equal = 0,
	NotEqual = 1,
	Less = 2,
	LessOrEqual = 3,
	Greater = 4,
	GreaterOrEqual = 5,
	SubtractReference = 6,
	SubtractFromReference = 7,
};

enum class ECategoryInfluences : uint8
{
	DaysAheadOfSchedule = 0,
	DeadPartyMembers = 1,
	DaysOfFoodLeft = 2,
	FoodAmount = 3,
	HealthyPartyMembers = 4,
	InjuredPartyMembers = 5,
	Illnesses = 6,
	ExhaustedOxen = 7,
	HealthyOxen = 8,
	OxenCount = 9,
	HighestMorale = 10,
	LowestMorale = 11,
	AverageMorale = 12,
	AlwaysOne = 13,
	DaysStarving = 14,
	DaysUntilWinter = 15,
	DaysBrokenDown = 16,
	Difficulty = 17,
};

enum class ECharacterAction : uint8
{
	Fall_Down = 0,
};

enum class ECollectableAnimalSpawnTime : uint8
{
	Any = 0,
	Day = 1,
	Night = 2,
};

enum class EContractBountyConditionType : uint8
{
	None = 0,
	SuccessfullyFinishedContractType = 1,
	HuntingConditionDontMissAny = 2,
	HuntingConditionDontMissX = 3,
	DontLetStatDropBelowX = 4,
	RaftingDontHitObstacleOftenThanX = 5,
	RaftingDontHitObstacleForXAfterStart = 6,
	RaftingProlongXScoreModifierForY = 7,
	GetXScoreAtTheEndType = 8,
	FinishContractWithXPartyType = 9,
	HaveXNumOfItemByTheEnd = 10,
	RetainPartyStatAtMaximumAtTheEnd = 11,
	DontBeAffectedByDiseaseStatusAtTheEnd = 12,
	HuntingConditionDontShootMoreThanX = 13,
	RaftingReachTheTargetScoreHavingXLivesLeft = 14,
	DontLetGetDiseaseStatus = 15,
};

enum class EContractModifierType : uint8
{
	WaypointsHiddenAfterVisit = 0,
	RevealAllWaypoints = 1,
	NoStatReveal = 2,
	NoHealing = 3,
	RestoreWholePartyAtForts = 4,
	DisableRationType = 5,
	Deprecated = 6,
	RandomizeStatAfterUse = 7,
	RandomParty = 8,
	AllStatsStartAt = 9,
	NoInventoryRearrange = 10,
	ForceWagon = 11,
	ForceWeather = 12,
	DailyStatAdjust = 13,
	NoStartItems = 14,
	PermanentStatusEffects = 15,
	InvertRandomStatIncreases = 16,
	RationScale = 17,
	HuntingMeatScale = 18,
	HuntingPeltScale = 19,
	HuntingInfiniteAmmo = 20,
	MinTraitWeight = 21,
	MaxTraitWeight = 22,
	OnlyAllowClass = 23,
	RandomRouteSelection = 24,
	RandomWaypointSelection = 25,
	SkipLocations = 26,
	EventVisualSpawnOnly = 27,
	DisableStatIncreases = 28,
	DisableStatDecreases = 29,
	DisableStatusEffect = 30,
	DisableWagonDamage = 31,
	DisableWagonBreakdowns = 32,
	AllowedPaceTypes = 33,
	DisableAchivement = 34,
	OverrideWinterStartDate = 35,
	CollectableAnimalSpawnRatePercentage = 36,
	HuntingPiercingBullets = 37,
	HuntingAnimalsFleeAfterShot = 38,
	HuntingAnimalsDieOnTouch = 39,
	HuntingGunfirePushBack = 40,
	HuntingAnimalSpawnRate = 41,
	HuntingAnimalSpeedPercentage = 42,
	HuntingAnimalScalePercentage = 43,
	HuntingManualMeatCollection = 44,
	HuntingScoreMultiplierPercentage = 45,
	HuntingScorePerShot = 46,
	HuntingScorePerSecondMoving = 47,
	RaftingStartsAtHealth = 48,
	RaftingReversedControls = 49,
	RaftingScorePerSecondSteering = 50,
	RaftingRepairDistance = 51,
	RaftingRaftDrift = 52,
	HuntingAnimalsImmuneToBullets = 53,
	RaftingWeatherEffect = 54,
	RaftingRandomDarkness = 55,
	RaftingScaleOverTime = 56,
	PartyMembersXLimit = 57,
	AddUndiscardedItem = 58,
	ChangeItemAmountPerDay = 59,
	DisableLocationTrade = 60,
	BreakdownWagon = 61,
	CountOnlyScoreType = 62,
	IgnoreGlobalScoresMultiplier = 63,
	RaftingScoreByCollision = 64,
	RaftingSpeedTimerMultiplier = 65,
	HuntingBulletRichochet = 66,
	HuntingReverseMovement = 67,
	ScoreTypeMultiplier = 68,
};

enum class EDifficulty : uint8
{
	Default = 0,
	Easy = 1,
	Hard = 2,
};

enum class EEasingTypes : uint8
{
	Linear = 0,
	Step = 1,
	SinusoidalIn = 2,
	SinusoidalOut = 3,
	SinusoidalInOut = 4,
	EaseIn = 5,
	EaseOut = 6,
	EaseInOut = 7,
	ExpoIn = 8,
	ExpoOut = 9,
	ExpoInOut = 10,
	CircularIn = 11,
	CircularOut = 12,
	CircularInOut = 13,
};

enum class EEpitaphGroups : uint8
{
	None = 0,
	FrailMonument = 1,
};

enum class EEthnicity : uint8
{
	White = 0,
	Black = 1,
	NativeAmerican = 2,
	Mexican = 3,
};

enum class EEventFrequency : uint8
{
	Daily = 0,
	Weekly = 1,
	Monthly = 2,
	Yearly = 3,
};

enum class EGender : uint8
{
	Male = 0,
	Female = 1,
};

enum class EGuidebookChapterTab : uint8
{
	Default = 0,
	RedudidezaVedov = 1,
};

enum class EGuidebookPageTypes : uint8
{
	Texts = 0,
	Visuals = 1,
	Stats = 2,
};

enum class EHuntingType : uint8
{
	None = 0,
	Beavers = 1,
	Bison = 2,
	BlackBear = 3,
	Coyote = 4,
	Deer = 5,
	Elk = 6,
	Fox = 7,
	GrizzlyBear = 8,
	Moose = 9,
	Pronghorn = 10,
	Rabbit = 11,
	Raccoon = 12,
	Squirrel = 13,
};

enum class EInvRotation : uint8
{
	Degrees0 = 0,
	Degrees90 = 1,
	Degrees180 = 2,
	Degrees270 = 3,
};

enum class EItemTypes : uint8
{
	None = 0,
	Money = 1,
	Food = 2,
	Medicine = 3,
	Part = 4,
	Ammo = 5,
	Pelt = 6,
	Quest = 7,
	Bait = 8,
	SurvivorFood = 9,
	Gold = 10,
};

enum class ELeaderboards : uint8
{
	None = 0,
	Trekwood = 1,
	BitterWinter = 2,
	Easy = 3,
	Hard = 4,
	Hunt = 5,
	Leg1 = 6,
	Leg2 = 7,
	Leg3 = 8,
	Leg4 = 9,
	Leg5 = 10,
	Pawnee = 11,
	Raft1 = 12,
	TallTales = 13,
	Tutorial = 14,
	Experience = 15,
	WeeklyChallenge1 = 16,
	WeeklyChallenge2 = 17,
	WeeklyChallenge3 = 18,
	WeeklyChallenge4 = 19,
	FurTrade = 20,
	Kaboom = 21,
	Lenape1 = 22,
	LostHollow = 23,
	PrairieFishing = 24,
	DesertFishing = 25,
	StoneRiverValleyFishing = 26,
	MountainsFishing = 27,
	CaliforniaFishing = 28,
	TheRedudidezaVedov = 29,
	TheChisholmTrail = 30,
	UnlockableContracts = 31,
};

enum class ELocationEventTypes : uint8
{
	Pre = 0,
	Post = 1,
	Rest = 2,
};

enum class EMinigames : uint8
{
	Hunting = 0,
	Fishing = 1,
	Rafting = 2,
};

enum class EMonths : uint8
{
	January = 0,
	February = 1,
	March = 2,
	April = 3,
	May = 4,
	June = 5,
	July = 6,
	August = 7,
	September = 8,
	October = 9,
	November = 10,
	December = 11,
};

enum class ENotificationAction : uint8
{
	None = 0,
	ShowSoundtracks = 1,
	ShowStickerpacks = 2,
	ShowAppleWatchApp = 3,
	ShowDavidoviDavuv = 4,
	ShowGalleryTokens = 5,
	ShowZIDTurnover = 6,
	ShowZIDJourneys = 7,
	ShowJourney = 8,
	ShowContract = 9,
	ShowFishing = 10,
	ShowStepTracker = 11,
	ShowStepProgress = 12,
	ShowStepDilema = 13,
};

enum class ENotificationCondition : uint8
{
	None = 0,
	CanSpendGalleryTokens = 1,
	JoinedZID = 2,
	HasUnplayedJourney = 3,
	StepTrackerEnabled = 4,
	StepTrackerDilemmasEnabled = 5,
};

enum class EPaceTypes : uint8
{
	Steady = 0,
	Strenuous = 1,
	Gruelling = 2,
	LostHollow = 3,
	Zen = 4,
};

enum class EPeoples : uint8
{
	Default = 0,
	Pawnee = 1,
	Lakota = 2,
	Shoshone = 3,
	Lenape = 4,
	Cayuse = 5,
	Crow = 6,
	Chickasaw = 7,
	Muscogee = 8,
	Seminole = 9,
	Cherokee = 10,
	Mexican = 11,
};

enum class EPlayerProgressMarkers : uint8
{
	HowTo_Rafting = 0,
	HowTo_Hunting = 1,
	HowTo_Fishing = 2,
	MainMenu_Overview = 3,
	DavidoviDavuv_Played = 4,
	FinishedFTUE = 5,
	VAV_DilemmasIntroduced = 6,
};

enum class EPropGroups : uint8
{
	Arrival = 0,
	Active = 1,
	Depart = 2,
	Special01 = 3,
	Special02 = 4,
	HuntingVanish = 5,
};

enum class EQuestLogType : uint8
{
	Normal = 0,
	TaskPending = 1,
	TaskComplete = 2,
	TaskFailed = 3,
	TaskCanceled = 4,
};

enum class ERationTypes : uint8
{
	Filling = 0,
	Meager = 1,
	BareBones = 2,
};

enum class ERiverCaulkOutcomes : uint8
{
	Success = 0,
	Overturn = 1,
	Sink = 2,
};

enum class ERiverCurrents : uint8
{
	Still = 0,
	Slow = 1,
	Moderate = 2,
	Fast = 3,
	Rapid = 4,
};

enum class ERiverFordOutcomes : uint8
{
	Success = 0,
	TipOver = 1,
	Stuck = 2,
	WashAway = 3,
};

enum class ERiverSurfaces : uint8
{
	Firm = 0,
	Muddy = 1,
	Rocky = 2,
};

enum class EScenarioEventType : uint8
{
	DayStart = 0,
};

enum class EScoreTypes : uint8
{
	Travel = 0,
	Time = 1,
	Character = 2,
	Money = 3,
	FinalLocation = 4,
	Special = 5,
	AnimalsFound = 6,
	Scenario = 7,
	WagonCondition = 8,
};

enum class ESettingsKeys : uint8
{
	MasterVolume = 0,
	MasterVolumeMuted = 1,
	SFXVolume = 2,
	SFXVolumeMuted = 3,
	MusicVolume = 4,
	MusicVolumeMuted = 5,
	Language = 6,
	Notification = 7,
	ShareGravestones = 8,
	UseFriendsGravestones = 9,
	ShareAnalyticsData = 10,
	ShareCrashData = 11,
	FullscreenMode = 12,
	GraphicsQualityAutodetect = 13,
	GraphicsQuality = 14,
	AllowSkipAppleSplash = 15,
	GameAnalyticsEnabled = 16,
	GameAnalyticsPosting = 17,
	HasCompletedInitialGameplay = 18,
	WhatsNewVersionSeen = 19,
	MostRecentCloudUser = 20,
	OnlineContentDownloadConsent = 21,
	OnlineContentPostingConsent = 22,
	NotificationPermissionPopupDate = 23,
	VAVDilemmasEnabled = 25,
};

enum class ESettingsSections : uint8
{
	General = 0,
};

enum class ESpeechBubbleActorType : uint8
{
	Character = 0,
	Wagon = 1,
};

enum class ESpeechBubbleStyles : uint8
{
	NormalLeft = 0,
	NormalBigLeft = 1,
	NormalLowLeft = 2,
	NormalLowBigLeft = 3,
	NormalRight = 4,
	NormalBigRight = 5,
	NormalLowRight = 6,
	NormalLowBigRight = 7,
	AngryLeft = 8,
	AngryBigLeft = 9,
	AngryRight = 10,
	AngryBigRight = 11,
	ThoughtLeft = 12,
	ThoughtBigLeft = 13,
	ThoughtLowLeft = 14,
	ThoughtLowBigLeft = 15,
	ThoughtRight = 16,
	ThoughtBigRight = 17,
	ThoughtLowRight = 18,
	ThoughtLowBigRight = 19,
	SingLeft = 20,
	SingBigLeft = 21,
	SingRight = 22,
	SingBigRight = 23,
};

enum class EStats : uint8
{
	Carpentry = 0,
	Medical = 1,
	Shooting = 2,
	Wayfinding = 3,
	Loyalty = 4,
	Attitude = 5,
	Wit = 6,
	Composure = 7,
	Health = 8,
	Morale = 9,
	Hygiene = 10,
	Stamina = 11,
};

enum class EStatusEffectTypes : uint8
{
	Starvation = 0,
	Exhaustion = 1,
	Illness = 2,
	Injury = 3,
	Infection = 4,
	Forlorn = 5,
	Headshot = 6,
};

enum class ETalkEventType : uint8
{
	Standard = 0,
	Quest = 1,
	Railroad = 2,
};

enum class ETextParams : uint8
{
	Num0 = 0,
	Num1 = 1,
	Num2 = 2,
	Num3 = 3,
	Total = 4,
	Count = 5,
	Character = 6,
	Character0 = 7,
	Character1 = 8,
	Character2 = 9,
	Character3 = 10,
	CharacterVisual = 11,
	LocationNext = 12,
	LocationNext_NF = 13,
	LocationPrevious = 14,
	LocationPrevious_NF = 15,
	ItemIcon = 16,
	ItemIcon0 = 17,
	ItemIcon1 = 18,
	ItemIcon2 = 19,
	ItemIcon3 = 20,
	ItemName = 21,
	ItemName_NF = 22,
	ItemName_Plural = 23,
	ItemName_Plural_NF = 24,
	Trait = 25,
	Trait0 = 26,
	Trait1 = 27,
	Trait2 = 28,
	Trait3 = 29,
	GroupGender0 = 30,
	ItemVisual = 31,
	MiscIconVisual = 32,
	MiscIcon = 33,
	MiscIcon0 = 34,
	MiscIcon1 = 35,
	MiscIcon2 = 36,
	MiscIcon3 = 37,
};

enum class ETraits : uint8
{
	None = 0,
	Athletic = 1,
	Brilliant = 2,
	Charming = 3,
	DimWitted = 4,
	Egotistical = 5,
	Frail = 6,
	Funny = 7,
	Hedonist = 8,
	Heroic = 9,
	Kind = 10,
	Messy = 11,
	Neat = 12,
	Optimistic = 13,
	Paranoid = 14,
	Pessimistic = 15,
	Pugnacious = 16,
	Refined = 17,
	Religious = 18,
	Slack = 19,
	Wily = 20,
	Jealous = 21,
	Scarred = 22,
	Anxious = 23,
	Lucky = 24,
	Ornithologist = 25,
	Zoologist = 26,
	Atheist = 27,
	Devout = 28,
	Relaxed = 29,
	Gunshy = 30,
	Aquaphobia = 31,
	Allergic = 32,
	Resilient = 33,
};

enum class EUIStateType : uint8
{
	HideHUD = 0,
	FadeToBlack = 1,
};

enum class EUnlockableContractType : uint8
{
	Adventure = 0,
	Hunting = 1,
	Rafting = 2,
};

enum class EVisualEffectTypes : uint8
{
	None = 0,
	HuntingCostumeChange = 1,
	Lightning_01 = 2,
	Lightning_02 = 3,
	Can_Grey_Damaged = 4,
	Can_Apple_Damaged = 5,
	Can_Corn_Damaged = 6,
	Bottle_Cyan = 7,
	Bottle_Green = 8,
	Tornado = 9,
	Inventor_Debris = 10,
	FightCloud = 11,
	GoldFever = 12,
	Nitro_Fuse_Spark = 13,
	Nitro_Explode_Mining = 14,
	Mining = 15,
	Nitro_Explode_Gold_Nuggets = 16,
	Nugget_Appear = 17,
	Health_Loss = 18,
	Health_Gain = 19,
	Morale_Loss = 20,
	Morale_Gain = 21,
	Hygiene_Loss = 22,
	Hygiene_Gain = 23,
	Stamina_Loss = 24,
	Stamina_Gain = 25,
};

enum class EWagonDamageType : uint8
{
	None = 0,
	Weakened = 1,
	Exposed = 2,
	Disabled = 3,
};

enum class EWeatherCondition : uint8
{
	Normal = 0,
	Bad = 1,
};

enum class EWeekDays : uint8
{
	Monday = 0,
	Tuesday = 1,
	Wednesday = 2,
	Thursday = 3,
	Friday = 4,
	Saturday = 5,
	Sunday = 6,
};

enum class EWeeklyCommunityGoalTeams : uint8
{
	None = 0,
	UnionRailroad = 1,
	CentralRailroad = 2,
};

enum class EWeeklyRewardTier : uint8
{
	Tier1 = 0,
	Tier2 = 1,
	Tier3 = 2,
};

// Each writes OutValue always: the value of Name, or 0 when Name is unknown.
bool EAbandonReasonsFromString(const char* Name, int32& OutValue);
bool EAccessibilitySettingFromString(const char* Name, int32& OutValue);
bool EAnimationTypesFromString(const char* Name, int32& OutValue);
bool EAumbraActions_AmbientFromString(const char* Name, int32& OutValue);
bool EAumbraActions_FoleyFromString(const char* Name, int32& OutValue);
bool EAumbraActions_MusicFromString(const char* Name, int32& OutValue);
bool EAumbraActions_SfxFromString(const char* Name, int32& OutValue);
bool EAumbraActions_UIFromString(const char* Name, int32& OutValue);
bool EBreakDownFromString(const char* Name, int32& OutValue);
bool ECameraEasingFromString(const char* Name, int32& OutValue);
bool ECameraShakeTypeFromString(const char* Name, int32& OutValue);
bool ECategoryInfluenceComparatorsFromString(const char* Name, int32& OutValue);
bool ECategoryInfluencesFromString(const char* Name, int32& OutValue);
bool ECharacterActionFromString(const char* Name, int32& OutValue);
bool ECollectableAnimalSpawnTimeFromString(const char* Name, int32& OutValue);
bool EContractBountyConditionTypeFromString(const char* Name, int32& OutValue);
bool EContractModifierTypeFromString(const char* Name, int32& OutValue);
bool EDifficultyFromString(const char* Name, int32& OutValue);
bool EEasingTypesFromString(const char* Name, int32& OutValue);
bool EEpitaphGroupsFromString(const char* Name, int32& OutValue);
bool EEthnicityFromString(const char* Name, int32& OutValue);
bool EEventFrequencyFromString(const char* Name, int32& OutValue);
bool EGenderFromString(const char* Name, int32& OutValue);
bool EGuidebookChapterTabFromString(const char* Name, int32& OutValue);
bool EGuidebookPageTypesFromString(const char* Name, int32& OutValue);
bool EHuntingTypeFromString(const char* Name, int32& OutValue);
bool EInvRotationFromString(const char* Name, int32& OutValue);
bool EItemTypesFromString(const char* Name, int32& OutValue);
bool ELeaderboardsFromString(const char* Name, int32& OutValue);
bool ELocationEventTypesFromString(const char* Name, int32& OutValue);
bool EMinigamesFromString(const char* Name, int32& OutValue);
bool EMonthsFromString(const char* Name, int32& OutValue);
bool ENotificationActionFromString(const char* Name, int32& OutValue);
bool ENotificationConditionFromString(const char* Name, int32& OutValue);
bool EPaceTypesFromString(const char* Name, int32& OutValue);
bool EPeoplesFromString(const char* Name, int32& OutValue);
bool EPlayerProgressMarkersFromString(const char* Name, int32& OutValue);
bool EPropGroupsFromString(const char* Name, int32& OutValue);
bool EQuestLogTypeFromString(const char* Name, int32& OutValue);
bool ERationTypesFromString(const char* Name, int32& OutValue);
bool ERiverCaulkOutcomesFromString(const char* Name, int32& OutValue);
bool ERiverCurrentsFromString(const char* Name, int32& OutValue);
bool ERiverFordOutcomesFromString(const char* Name, int32& OutValue);
bool ERiverSurfacesFromString(const char* Name, int32& OutValue);
bool EScenarioEventTypeFromString(const char* Name, int32& OutValue);
bool EScoreTypesFromString(const char* Name, int32& OutValue);
bool ESettingsKeysFromString(const char* Name, int32& OutValue);
bool ESettingsSectionsFromString(const char* Name, int32& OutValue);
bool ESpeechBubbleActorTypeFromString(const char* Name, int32& OutValue);
bool ESpeechBubbleStylesFromString(const char* Name, int32& OutValue);
bool EStatsFromString(const char* Name, int32& OutValue);
bool EStatusEffectTypesFromString(const char* Name, int32& OutValue);
bool ETalkEventTypeFromString(const char* Name, int32& OutValue);
bool ETextParamsFromString(const char* Name, int32& OutValue);
bool ETraitsFromString(const char* Name, int32& OutValue);
bool EUIStateTypeFromString(const char* Name, int32& OutValue);
bool EUnlockableContractTypeFromString(const char* Name, int32& OutValue);
bool EVisualEffectTypesFromString(const char* Name, int32& OutValue);
bool EWagonDamageTypeFromString(const char* Name, int32& OutValue);
bool EWeatherConditionFromString(const char* Name, int32& OutValue);
bool EWeekDaysFromString(const char* Name, int32& OutValue);
bool EWeeklyCommunityGoalTeamsFromString(const char* Name, int32& OutValue);
bool EWeeklyRewardTierFromString(const char* Name, int32& OutValue);

// Each gives the name of Value, or "" for a value without one.
const char* EAbandonReasonsToString(int32 Value);
const char* EAccessibilitySettingToString(int32 Value);
const char* EAnimationTypesToString(int32 Value);
const char* EAumbraActions_AmbientToString(int32 Value);
const char* EAumbraActions_FoleyToString(int32 Value);
const char* EAumbraActions_MusicToString(int32 Value);
const char* EAumbraActions_SfxToString(int32 Value);
const char* EAumbraActions_UIToString(int32 Value);
const char* EBreakDownToString(int32 Value);
const char* ECameraEasingToString(int32 Value);
const char* ECameraShakeTypeToString(int32 Value);
const char* ECategoryInfluenceComparatorsToString(int32 Value);
const char* ECategoryInfluencesToString(int32 Value);
const char* ECharacterActionToString(int32 Value);
const char* ECollectableAnimalSpawnTimeToString(int32 Value);
const char* EContractBountyConditionTypeToString(int32 Value);
const char* EContractModifierTypeToString(int32 Value);
const char* EDifficultyToString(int32 Value);
const char* EEasingTypesToString(int32 Value);
const char* EEpitaphGroupsToString(int32 Value);
const char* EEthnicityToString(int32 Value);
const char* EEventFrequencyToString(int32 Value);
const char* EGenderToString(int32 Value);
const char* EGuidebookChapterTabToString(int32 Value);
const char* EGuidebookPageTypesToString(int32 Value);
const char* EHuntingTypeToString(int32 Value);
const char* EInvRotationToString(int32 Value);
const char* EItemTypesToString(int32 Value);
const char* ELeaderboardsToString(int32 Value);
const char* ELocationEventTypesToString(int32 Value);
const char* EMinigamesToString(int32 Value);
const char* EMonthsToString(int32 Value);
const char* ENotificationActionToString(int32 Value);
const char* ENotificationConditionToString(int32 Value);
const char* EPaceTypesToString(int32 Value);
const char* EPeoplesToString(int32 Value);
const char* EPlayerProgressMarkersToString(int32 Value);
const char* EPropGroupsToString(int32 Value);
const char* EQuestLogTypeToString(int32 Value);
const char* ERationTypesToString(int32 Value);
const char* ERiverCaulkOutcomesToString(int32 Value);
const char* ERiverCurrentsToString(int32 Value);
const char* ERiverFordOutcomesToString(int32 Value);
const char* ERiverSurfacesToString(int32 Value);
const char* EScenarioEventTypeToString(int32 Value);
const char* EScoreTypesToString(int32 Value);
const char* ESettingsKeysToString(int32 Value);
const char* ESettingsSectionsToString(int32 Value);
const char* ESpeechBubbleActorTypeToString(int32 Value);
const char* ESpeechBubbleStylesToString(int32 Value);
const char* EStatsToString(int32 Value);
const char* EStatusEffectTypesToString(int32 Value);
const char* ETalkEventTypeToString(int32 Value);
const char* ETextParamsToString(int32 Value);
const char* ETraitsToString(int32 Value);
const char* EUIStateTypeToString(int32 Value);
const char* EUnlockableContractTypeToString(int32 Value);
const char* EVisualEffectTypesToString(int32 Value);
const char* EWagonDamageTypeToString(int32 Value);
const char* EWeatherConditionToString(int32 Value);
const char* EWeekDaysToString(int32 Value);
const char* EWeeklyCommunityGoalTeamsToString(int32 Value);
const char* EWeeklyRewardTierToString(int32 Value);

extern const FGameDBEnumNames GEAbandonReasonsNames;
extern const FGameDBEnumNames GEAccessibilitySettingNames;
extern const FGameDBEnumNames GEAnimationTypesNames;
extern const FGameDBEnumNames GEAumbraActions_AmbientNames;
extern const FGameDBEnumNames GEAumbraActions_FoleyNames;
extern const FGameDBEnumNames GEAumbraActions_MusicNames;
extern const FGameDBEnumNames GEAumbraActions_SfxNames;
extern const FGameDBEnumNames GEAumbraActions_UINames;
extern const FGameDBEnumNames GEBreakDownNames;
extern const FGameDBEnumNames GECameraEasingNames;
extern const FGameDBEnumNames GECameraShakeTypeNames;
extern const FGameDBEnumNames GECategoryInfluenceComparatorsNames;
extern const FGameDBEnumNames GECategoryInfluencesNames;
extern const FGameDBEnumNames GECharacterActionNames;
extern const FGameDBEnumNames GECollectableAnimalSpawnTimeNames;
extern const FGameDBEnumNames GEContractBountyConditionTypeNames;
extern const FGameDBEnumNames GEContractModifierTypeNames;
extern const FGameDBEnumNames GEDifficultyNames;
extern const FGameDBEnumNames GEEasingTypesNames;
extern const FGameDBEnumNames GEEpitaphGroupsNames;
extern const FGameDBEnumNames GEEthnicityNames;
extern const FGameDBEnumNames GEEventFrequencyNames;
extern const FGameDBEnumNames GEGenderNames;
extern const FGameDBEnumNames GEGuidebookChapterTabNames;
extern const FGameDBEnumNames GEGuidebookPageTypesNames;
extern const FGameDBEnumNames GEHuntingTypeNames;
extern const FGameDBEnumNames GEInvRotationNames;
extern const FGameDBEnumNames GEItemTypesNames;
extern const FGameDBEnumNames GELeaderboardsNames;
extern const FGameDBEnumNames GELocationEventTypesNames;
extern const FGameDBEnumNames GEMinigamesNames;
extern const FGameDBEnumNames GEMonthsNames;
extern const FGameDBEnumNames GENotificationActionNames;
extern const FGameDBEnumNames GENotificationConditionNames;
extern const FGameDBEnumNames GEPaceTypesNames;
extern const FGameDBEnumNames GEPeoplesNames;
extern const FGameDBEnumNames GEPlayerProgressMarkersNames;
extern const FGameDBEnumNames GEPropGroupsNames;
extern const FGameDBEnumNames GEQuestLogTypeNames;
extern const FGameDBEnumNames GERationTypesNames;
extern const FGameDBEnumNames GERiverCaulkOutcomesNames;
extern const FGameDBEnumNames GERiverCurrentsNames;
extern const FGameDBEnumNames GERiverFordOutcomesNames;
extern const FGameDBEnumNames GERiverSurfacesNames;
extern const FGameDBEnumNames GEScenarioEventTypeNames;
extern const FGameDBEnumNames GEScoreTypesNames;
extern const FGameDBEnumNames GESettingsKeysNames;
extern const FGameDBEnumNames GESettingsSectionsNames;
extern const FGameDBEnumNames GESpeechBubbleActorTypeNames;
extern const FGameDBEnumNames GESpeechBubbleStylesNames;
extern const FGameDBEnumNames GEStatsNames;
extern const FGameDBEnumNames GEStatusEffectTypesNames;
extern const FGameDBEnumNames GETalkEventTypeNames;
extern const FGameDBEnumNames GETextParamsNames;
extern const FGameDBEnumNames GETraitsNames;
extern const FGameDBEnumNames GEUIStateTypeNames;
extern const FGameDBEnumNames GEUnlockableContractTypeNames;
extern const FGameDBEnumNames GEVisualEffectTypesNames;
extern const FGameDBEnumNames GEWagonDamageTypeNames;
extern const FGameDBEnumNames GEWeatherConditionNames;
extern const FGameDBEnumNames GEWeekDaysNames;
extern const FGameDBEnumNames GEWeeklyCommunityGoalTeamsNames;
extern const FGameDBEnumNames GEWeeklyRewardTierNames;

