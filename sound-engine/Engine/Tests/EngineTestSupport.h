#pragma once

// Helpers for the engine layer's tests, beside the foundation's (its log recorder): the engine-wide objects, a bank builder that writes member texts from the
// key table, a map-backed emitter and the float32 reference model run under a python3 with numpy and scipy.

#include "AudioBuffer.h"
#include "BankKeys.h"
#include "DataTestSupport.h"
#include "Globals.h"
#include "LogSink.h"
#include "Names.h"
#include "ObjectDatabase.h"
#include "PropertyValue.h"
#include "SoundBank.h"
#include "scene/Parameters.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace aumbra::test
{
	// The log, name table, object database and buffer pool, for the length of a test.
	class EngineScope
	{
	public:
		EngineScope()
		{
			GLogSink.Create();
			Log = std::make_shared<RecordingLog>();
			GLogSink.Get()->AddCallback(Log);
			GNameTable.Create();
			GObjectDatabase.Create();
			GAudioBufferPool.Create();
			SetPlatformId(DefaultPlatformKey);
		}
		~EngineScope()
		{
			GAudioBufferPool.Destroy();
			GObjectDatabase.Destroy();
			GNameTable.Destroy();
			GLogSink.Destroy();
		}
		std::shared_ptr<RecordingLog> Log;
	};

	// JSON pieces of bank text; member names come from the key table's texts.
	inline std::string Str(const std::string& Text)
	{
		return "\"" + Text + "\"";
	}
	inline std::string Num(double Value)
	{
		std::ostringstream Out;
		Out.precision(9);
		Out << Value;
		return Out.str();
	}
	inline std::string Obj(const std::vector<std::pair<const char*, std::string>>& Members)
	{
		std::string Text = "{";
		for (const auto& [Name, Value] : Members)
		{
			Text += (Text.size() > 1 ? ", " : "") + Str(Name) + ": " + Value;
		}
		return Text + "}";
	}
	inline std::string Arr(const std::vector<std::string>& Items)
	{
		std::string Text = "[";
		for (const std::string& Item : Items)
		{
			Text += (Text.size() > 1 ? ", " : "") + Item;
		}
		return Text + "]";
	}
	// A point {x, y, shape} of a curve or an envelope.
	inline std::string Point(double X, double Y, const char* Shape = KeyText::ShapeLinear)
	{
		return Obj({{KeyText::PointX, Num(X)}, {KeyText::PointY, Num(Y)}, {KeyText::Type, Str(Shape)}});
	}
	// A description {id, settings}.
	inline std::string Described(const std::string& Id, const std::string& Settings)
	{
		return Obj({{KeyText::Id, Str(Id)}, {KeyText::Settings, Settings}});
	}
	inline std::string Variable(const std::string& Id, double Minimum, double Maximum,
	                            std::vector<std::pair<const char*, std::string>> More = {})
	{
		More.insert(More.begin(), {{KeyText::Minimum, Num(Minimum)}, {KeyText::Maximum, Num(Maximum)}});
		return Described(Id, Obj(More));
	}

	// A bank of lists, loaded into the engine's object database.
	class TestBank
	{
	public:
		explicit TestBank(std::string Id)
		    : Id(std::move(Id))
		{
		}
		TestBank& List(const char* ListText, const std::vector<std::string>& Items)
		{
			Lists.emplace_back(ListText, Arr(Items));
			return *this;
		}
		std::string Text() const
		{
			return "[" + Obj({{KeyText::BankId, Str(Id)}, {KeyText::BankPriority, "1"}}) + ", " + Obj(Lists) + "]";
		}
		void Load() const
		{
			const std::string Bytes = Text();
			auto Bank = MakeEngineObject<SoundBank>();
			ASSERT_EQ(Bank->LoadFromMemory(Bytes.data(), Bytes.size()), 0u) << Bytes;
			bool bBusesChanged = false;
			ASSERT_EQ(GObjectDatabase.Get()->AddBank(Bank, bBusesChanged), 0u) << Bytes;
		}

	private:
		std::string Id;
		std::vector<std::pair<const char*, std::string>> Lists;
	};

	// A settings map parsed from bank text, for units that read one directly.
	inline PropertyValue ParseSettings(const std::string& Json)
	{
		TestBank("parse").List(KeyText::VariableList, {Described("parsed", Json)}).Load();
		const ObjectDescription* Description = GObjectDatabase.Get()->FindVariableDescription(HashName("parsed"));
		PropertyValue Copy;
		if (Description && Description->FindKey(Key::Settings))
		{
			Copy.Assign(*Description->FindKey(Key::Settings));
		}
		GObjectDatabase.Get()->RemoveBank(HashName("parse"));
		return Copy;
	}

	// An emitter whose parameters are a map; misses answer 0x80110005 as an emitter's lookup does.
	class FakeEmitter : public ParameterSource
	{
	public:
		Result GetParameterValue(uint32_t Key, PropertyValue& Out) const override
		{
			const auto Found = Values.find(Key);
			if (Found == Values.end())
			{
				return ParameterResult::NotFound;
			}
			Out.Assign(Found->second);
			return 0;
		}
		void SetFloat(const char* Name, float Value) { Values[HashName(Name)].MakeFloat(Value); }
		void SetName(const char* Name, const char* Value) { Values[HashName(Name)].MakeNameId(HashName(Value)); }
		void Erase(const char* Name) { Values.erase(HashName(Name)); }

	private:
		std::map<uint32_t, PropertyValue> Values;
	};

	// Runs a model script of this folder with the job's arguments and input; the numbers it printed.
	inline std::vector<double> RunModel(const std::string& Script, const std::string& Arguments,
	                                    const std::string& Input)
	{
		const std::string InputPath =
		    (std::filesystem::temp_directory_path() / ("aumbra-reference-" + std::to_string(::getpid()) + ".txt"))
		        .string();
		std::ofstream(InputPath) << Input;
		const std::string Command = std::string("'") + AUMBRA_REFERENCE_PYTHON + "' '" + TREKWOOD_SOURCE_DIR +
		                            "/sound-engine/Engine/Tests/" + Script + "' " + Arguments + " < '" +
		                            InputPath + "'";
		std::vector<double> Values;
		FILE* Pipe = ::popen(Command.c_str(), "r");
		if (!Pipe)
		{
			ADD_FAILURE() << "cannot run " << Command;
			return Values;
		}
		char Line[128];
		while (std::fgets(Line, sizeof(Line), Pipe))
		{
			Values.push_back(std::strtod(Line, nullptr));
		}
		const int Status = ::pclose(Pipe);
		std::filesystem::remove(InputPath);
		EXPECT_EQ(Status, 0) << Command;
		return Values;
	}

	// The float32 model of the value shaping.
	inline std::vector<double> RunReference(const std::string& Arguments, const std::string& Input)
	{
		return RunModel("reference_model.py", Arguments, Input);
	}
} // namespace aumbra::test
