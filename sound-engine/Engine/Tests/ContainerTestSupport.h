#pragma once

// The containers' offline rig: leaf sounds that know their media's length and record every gain their envelope
// applied, made in place of media sounds (each one made is kept in order of making), and bank text helpers for
// container descriptions.

#include "ObjectTestSupport.h"
#include "scene/SoundScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace aumbra::test
{
	namespace containertest
	{
		constexpr uint32_t Block = SceneRig::Frames;

		// A test sound that knows its media's length; every one made is kept in order of making.
		class LeafSound : public TestSound
		{
		public:
			EngineObjectDeleteFunction GetDeleter() const override { return &DeleteSoundObject<LeafSound>; }
			Result Initialize(const ObjectDescriptionPtr& Description) override
			{
				const Result Made = TestSound::Initialize(Description);
				if (int64_t Frames = 0; Made == 0 && GetSoundMediaLength(*Description, GetMixingRate(), Frames) == 0)
				{
					SetLength(Frames);
				}
				Made_().push_back(std::static_pointer_cast<LeafSound>(GetSelf()));
				return Made;
			}
			// After the exit cue, as media sounds answer.
			Result GetTailLength(uint32_t Rate, int64_t& Out) override
			{
				int64_t Exit = 0;
				if (!IsLengthKnown() || GetLength() < 0 || GetExitCue(Rate, Exit) != 0)
				{
					return SoundObjectResult::NoTailLength;
				}
				Out = std::max<int64_t>(GetLength() - Exit, 0);
				return 0;
			}
			static std::vector<std::shared_ptr<LeafSound>>& Made_()
			{
				static std::vector<std::shared_ptr<LeafSound>> All;
				return All;
			}
		};

		// The offline rig with leaf sounds in place of media sounds.
		class ContainerRig : public OfflineRig
		{
		public:
			ContainerRig()
			{
				LeafSound::Made_().clear();
				RegisterSoundObjectClass("MediaSoundPlain",
				                         [] { return std::static_pointer_cast<SoundObject>(MakeEngineObject<LeafSound>()); });
				Open();
			}
			~ContainerRig()
			{
				LeafSound::Made_().clear();
				ResetSoundObjectClasses();
			}
			SoundObjectPtr PlayTopLevel(const std::string& Id)
			{
				SoundObjectCreationContext Context;
				Context.TopLevel = 1;
				SoundObjectPtr Made = CreateSoundObject(HashName(Id), Context);
				if (Made)
				{
					Play(Made);
				}
				return Made;
			}
			// Runs Call with the emitter as the scene's current one, as the passes do.
			template <typename Fn>
			void AsCurrent(Fn&& Call)
			{
				Scene->GetCurrentEmitterRef()->Emitter = Source;
				Call(*Scene->GetCurrentEmitterRef());
				Scene->GetCurrentEmitterRef()->LocalValues.clear();
				Scene->GetCurrentEmitterRef()->Emitter.reset();
			}
			void SetFloat(const char* Name, float Value)
			{
				PropertyValue Stored;
				Stored.MakeFloat(Value);
				Source->SetParameterValue(HashName(Name), Stored);
			}
		};

		using Members = std::vector<std::pair<const char*, std::string>>;

		inline float Published(const EmitterRef& Cell, uint32_t Key)
		{
			float Value = -1.0f;
			const auto Found = Cell.LocalValues.find(Key);
			return Found != Cell.LocalValues.end() && Found->second.GetFloat(Value) ? Value : -1.0f;
		}

		inline std::string Leaf(const std::string& Id, const std::string& Media)
		{
			return SoundItem(Id, KeyText::TypeSound, {{KeyText::Bus, Str("master_lane")}},
			                 {{KeyText::Source, Obj({{KeyText::Id, Str(Media)}})}});
		}

		inline std::string Container(const std::string& Id, const char* Type, Members Settings)
		{
			Settings.push_back({KeyText::Bus, Str("master_lane")});
			return SoundItem(Id, Type, Settings);
		}

		inline std::string Ids(const std::vector<std::string>& Names, Members More = {})
		{
			std::vector<std::string> Items;
			for (const std::string& Name : Names)
			{
				Members Item = More;
				Item.insert(Item.begin(), {KeyText::Id, Str(Name)});
				Items.push_back(Obj(Item));
			}
			return Arr(Items);
		}

		inline std::string At(const std::string& Id, double Seconds)
		{
			return Obj({{KeyText::Id, Str(Id)}, {KeyText::ItemStart, Num(Seconds)}});
		}

		// Leaf media of the given lengths in frames: "m<frames>".
		inline void LoadLeafMedia(std::initializer_list<uint32_t> Lengths)
		{
			std::vector<std::string> Media;
			std::vector<std::string> Leaves;
			for (const uint32_t Frames : Lengths)
			{
				const std::string Name = std::to_string(Frames);
				Media.push_back(FileMedia("m" + Name, "unread.wav", 1, 44100, Frames));
				Leaves.push_back(Leaf("leaf" + Name, "m" + Name));
			}
			TestBank("leaves").List(KeyText::MediaList, Media).List(KeyText::SoundObjectList, Leaves).Load();
		}
	} // namespace containertest
} // namespace aumbra::test
