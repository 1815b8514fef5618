// Generated from the game database schema by Schema/GameDB/generate.py; do not edit.

#include "GameDB/GameDBTexts.h"

namespace
{
	constexpr FGameDBTextColumn Columns[] = {
		{"GlobalNotificationSettings", "VAVCompleteStepProgressDescription"},
		{"Shops", "Name"},
		{"LocationServices", "Name"},
		{"Paces", "Text"},
		{"Rations", "Text"},
		{"RiverCurrentDisplayNames", "DisplayName"},
		{"RiverSurfaceDisplayNames", "DisplayName"},
		{"GuidebookChapters", "DisplayName"},
		{"CharacterNames", "Name"},
		{"Notifications", "NotificationTitle"},
		{"Notifications", "NotificationDescription"},
		{"PredefinedEpitaphs", "Heading"},
		{"PredefinedEpitaphs", "Phrase"},
		{"ScenarioTypes", "NotificationTitle"},
		{"ScenarioTypes", "NotificationDescription"},
		{"GuidebookPages", "DisplayName"},
		{"Waypoints", "Name"},
		{"Waypoints", "Description"},
		{"CharacterClasses", "NameMale"},
		{"CharacterClasses", "NameFemale"},
		{"TraitSettings", "NameMale"},
		{"TraitSettings", "NameFemale"},
		{"TraitSettings", "DescriptionMale"},
		{"TraitSettings", "DescriptionFemale"},
		{"TraitSettings", "AdditionalDescriptionMale"},
		{"TraitSettings", "AdditionalDescriptionFemale"},
		{"GuidebookAchievements", "DisplayName"},
		{"GuidebookAchievements", "Description"},
		{"Items", "Name"},
		{"Items", "PluralName"},
		{"Items", "Description"},
		{"LocationVisuals", "DisplayName"},
		{"LocationVisuals", "DisplayTitleName"},
		{"LocationVisuals", "LocationDescription"},
		{"LocationVisuals", "TalkDescription"},
		{"LocationVisuals", "ServicesDescription"},
		{"PlayerRatings", "Name"},
		{"LocationNPCs", "Name"},
		{"ItemUses", "UseTitle"},
		{"ItemUses", "UseDescription"},
		{"Wagons", "Name"},
		{"Wagons", "Description"},
		{"Wagons", "DefaultShopSelectText"},
		{"FishingConfigEvents", "NotificationTitle"},
		{"FishingConfigEvents", "NotificationDescription"},
		{"Scenarios", "ScenarioScoreName"},
		{"WeeklyChallenges", "NotificationTitle"},
		{"WeeklyChallenges", "NotificationBody"},
		{"Contracts", "NotificationTitle"},
		{"Contracts", "NotificationDescription"},
	};
}

const FGameDBTextColumn* GetGameDBTextColumns(int32& OutCount)
{
	OutCount = 50;
	return Columns;
}

void ForEachGameDBText(const GameDB& Db, const FGameDBTextVisitor& Visit)
{
	Visit(Columns[0], 0, Db.GlobalNotificationSettings.VAVCompleteStepProgressDescription);
	for (uint32 Row = 0; Row < Db.Shops.size(); ++Row)
	{
		Visit(Columns[1], Row, Db.Shops[Row].Name);
	}
	for (uint32 Row = 0; Row < Db.LocationServices.size(); ++Row)
	{
		Visit(Columns[2], Row, Db.LocationServices[Row].Name);
	}
	for (uint32 Row = 0; Row < Db.Paces.size(); ++Row)
	{
		Visit(Columns[3], Row, Db.Paces[Row].Text);
	}
	for (uint32 Row = 0; Row < Db.Rations.size(); ++Row)
	{
		Visit(Columns[4], Row, Db.Rations[Row].Text);
	}
	for (uint32 Row = 0; Row < Db.RiverCurrentDisplayNames.size(); ++Row)
	{
		Visit(Columns[5], Row, Db.RiverCurrentDisplayNames[Row].DisplayName);
	}
	for (uint32 Row = 0; Row < Db.RiverSurfaceDisplayNames.size(); ++Row)
	{
		Visit(Columns[6], Row, Db.RiverSurfaceDisplayNames[Row].DisplayName);
	}
	for (uint32 Row = 0; Row < Db.GuidebookChapters.size(); ++Row)
	{
		Visit(Columns[7], Row, Db.GuidebookChapters[Row].DisplayName);
	}
	for (uint32 Row = 0; Row < Db.CharacterNames.size(); ++Row)
	{
		Visit(Columns[8], Row, Db.CharacterNames[Row].Name);
	}
	for (uint32 Row = 0; Row < Db.Notifications.size(); ++Row)
	{
		Visit(Columns[9], Row, Db.Notifications[Row].NotificationTitle);
		Visit(Columns[10], Row, Db.Notifications[Row].NotificationDescription);
	}
	for (uint32 Row = 0; Row < Db.PredefinedEpitaphs.size(); ++Row)
	{
		Visit(Columns[11], Row, Db.PredefinedEpitaphs[Row].Heading);
		Visit(Columns[12], Row, Db.PredefinedEpitaphs[Row].Phrase);
	}
	for (uint32 Row = 0; Row < Db.ScenarioTypes.size(); ++Row)
	{
		Visit(Columns[13], Row, Db.ScenarioTypes[Row].NotificationTitle);
		Visit(Columns[14], Row, Db.ScenarioTypes[Row].NotificationDescription);
	}
	for (uint32 Row = 0; Row < Db.GuidebookPages.size(); ++Row)
	{
		Visit(Columns[15], Row, Db.GuidebookPages[Row].DisplayName);
	}
	for (uint32 Row = 0; Row < Db.Waypoints.size(); ++Row)
	{
		Visit(Columns[16], Row, Db.Waypoints[Row].Name);
		Visit(Columns[17], Row, Db.Waypoints[Row].Description);
	}
	for (uint32 Row = 0; Row < Db.CharacterClasses.size(); ++Row)
	{
		Visit(Columns[18], Row, Db.CharacterClasses[Row].NameMale);
		Visit(Columns[19], Row, Db.CharacterClasses[Row].NameFemale);
	}
	for (uint32 Row = 0; Row < Db.TraitSettings.size(); ++Row)
	{
		Visit(Columns[20], Row, Db.TraitSettings[Row].NameMale);
		Visit(Columns[21], Row, Db.TraitSettings[Row].NameFemale);
		Visit(Columns[22], Row, Db.TraitSettings[Row].DescriptionMale);
		Visit(Columns[23], Row, Db.TraitSettings[Row].DescriptionFemale);
		Visit(Columns[24], Row, Db.TraitSettings[Row].AdditionalDescriptionMale);
		Visit(Columns[25], Row, Db.TraitSettings[Row].AdditionalDescriptionFemale);
	}
	for (uint32 Row = 0; Row < Db.GuidebookAchievements.size(); ++Row)
	{
		Visit(Columns[26], Row, Db.GuidebookAchievements[Row].DisplayName);
		Visit(Columns[27], Row, Db.GuidebookAchievements[Row].Description);
	}
	for (uint32 Row = 0; Row < Db.Items.size(); ++Row)
	{
		Visit(Columns[28], Row, Db.Items[Row].Name);
		Visit(Columns[29], Row, Db.Items[Row].PluralName);
		Visit(Columns[30], Row, Db.Items[Row].Description);
	}
	for (uint32 Row = 0; Row < Db.LocationVisuals.size(); ++Row)
	{
		Visit(Columns[31], Row, Db.LocationVisuals[Row].DisplayName);
		Visit(Columns[32], Row, Db.LocationVisuals[Row].DisplayTitleName);
		Visit(Columns[33], Row, Db.LocationVisuals[Row].LocationDescription);
		Visit(Columns[34], Row, Db.LocationVisuals[Row].TalkDescription);
		Visit(Columns[35], Row, Db.LocationVisuals[Row].ServicesDescription);
	}
	for (uint32 Row = 0; Row < Db.PlayerRatings.size(); ++Row)
	{
		Visit(Columns[36], Row, Db.PlayerRatings[Row].Name);
	}
	for (uint32 Row = 0; Row < Db.LocationNPCs.size(); ++Row)
	{
		Visit(Columns[37], Row, Db.LocationNPCs[Row].Name);
	}
	for (uint32 Row = 0; Row < Db.ItemUses.size(); ++Row)
	{
		Visit(Columns[38], Row, Db.ItemUses[Row].UseTitle);
		Visit(Columns[39], Row, Db.ItemUses[Row].UseDescription);
	}
	for (uint32 Row = 0; Row < Db.Wagons.size(); ++Row)
	{
		Visit(Columns[40], Row, Db.Wagons[Row].Name);
		Visit(Columns[41], Row, Db.Wagons[Row].Description);
		Visit(Columns[42], Row, Db.Wagons[Row].DefaultShopSelectText);
	}
	for (uint32 Row = 0; Row < Db.FishingConfigEvents.size(); ++Row)
	{
		Visit(Columns[43], Row, Db.FishingConfigEvents[Row].NotificationTitle);
		Visit(Columns[44], Row, Db.FishingConfigEvents[Row].NotificationDescription);
	}
	for (uint32 Row = 0; Row < Db.Scenarios.size(); ++Row)
	{
		Visit(Columns[45], Row, Db.Scenarios[Row].ScenarioScoreName);
	}
	for (uint32 Row = 0; Row < Db.WeeklyChallenges.size(); ++Row)
	{
		Visit(Columns[46], Row, Db.WeeklyChallenges[Row].NotificationTitle);
		Visit(Columns[47], Row, Db.WeeklyChallenges[Row].NotificationBody);
	}
	for (uint32 Row = 0; Row < Db.Contracts.size(); ++Row)
	{
		Visit(Columns[48], Row, Db.Contracts[Row].NotificationTitle);
		Visit(Columns[49], Row, Db.Contracts[Row].NotificationDescription);
	}
}
