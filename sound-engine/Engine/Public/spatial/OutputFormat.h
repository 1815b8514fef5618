#pragma once

// The output's speaker layout and channel order, and the pan law that turns a sound's direction or balance into
// the gains of its channel mix matrix (rows output channels, columns source channels).
//
// Directions are in the listener's frame: x right, y up, z backward; the pan angle atan2(-z, x) in [0, 2 pi) is
// 0 right, pi/2 front, pi left. Logical channels: 0 front left, 1 front right, 2 centre, 3 LFE, 4 surround left,
// 5 surround right. Each speaker has a triangular window on the circle; a source covers an arc, and a speaker's
// gain is the window's area over that arc, scaled to unit power.

#include "MathUtils.h"

#include <cstdint>
#include <map>
#include <vector>

namespace aumbra
{
	struct SpeakerWindow
	{
		float Start = 0.0f;
		float Peak = 0.0f;
		// The window ends at Start + Width.
		float Width = 0.0f;
		float Height = 1.0f;
		float FullSpreadHeight = 1.0f;
		// Arcs wider than this move the peak towards FullSpreadHeight.
		float SpreadThreshold = 0.0f;
	};

	struct PanSettings
	{
		// Percent of the weaker front speaker's energy moved into the centre (5.1).
		float Focus = 0.0f;
		bool bLfeOnly = false;
		// -100 all rear to 100 all front, for the balance pans.
		float Balance = 100.0f;
		// Width of the source's arc in radians, 0 to 2 pi.
		float Spread = 0.0f;
		// Stereo sources on stereo output: pull the channels towards the speakers by the spread.
		bool bSpreadToSpeakers = false;
	};

	enum SpeakerLayout : int32_t
	{
		LayoutUnset = -1,
		LayoutStereo = 0,
		LayoutSurround51 = 1,
	};

	enum LogicalChannel : uint32_t
	{
		FrontLeft = 0,
		FrontRight = 1,
		Centre = 2,
		Lfe = 3,
		SurroundLeft = 4,
		SurroundRight = 5,
	};

	class OutputFormat
	{
	public:
		void ForceStereo() { bForceStereo = true; }
		bool IsStereoForced() const { return bForceStereo; }
		int32_t GetSpeakerLayout() const { return Layout; }
		bool IsSurround() const { return Layout == LayoutSurround51; }
		// 2 in stereo, 6 in 5.1, 0 unset.
		uint32_t GetChannelCount() const;
		// Whether a device of that many channels is opened in 5.1.
		bool UsesSurround(uint32_t DeviceChannels) const { return DeviceChannels > 5 && !bForceStereo; }
		// The default channel order code of a layout: stereo 1, 5.1 2, else 0.
		static uint32_t LayoutChannelClass(int32_t Layout);
		// Order codes: 1 stereo, 2 L R C LFE Ls Rs, 3 L C R Ls Rs LFE, 4 L R LFE C Ls Rs. The same layout again
		// answers true without rebuilding; a failure leaves the layout unset.
		bool Configure(int32_t Layout, uint32_t OrderCode);
		// The output channel (matrix row) of a logical channel.
		int32_t GetOutputChannel(uint32_t Logical) const;

		// Pans write only Set and, for the LFE route, Fill; one that does not serve the layout leaves the matrix.
		void PanPositionalMono(const Vector3& Position, const PanSettings& Settings, FloatMatrix& Matrix) const;
		void PanPositionalStereo(const Vector3& Position, const PanSettings& Settings, FloatMatrix& Matrix) const;
		void PanBalanceMono(const PanSettings& Settings, FloatMatrix& Matrix) const;
		void PanBalanceStereo(const PanSettings& Settings, FloatMatrix& Matrix) const;
		// A two-channel signal on the stereo windows, each channel moved by Amount / (2 pi) of the way from the
		// direction to its target angle.
		void PanSpread(const Vector3& Direction, FloatMatrix& Matrix, float Amount, float Angle0, float Angle1) const;
		// The pan law for one speaker: the window's area over the arc of width ArcWidth centred on the direction.
		// Integrated in double: in float the thinnest arcs lose a few percent of their area at angles near 4 pi.
		static float WindowGain(const SpeakerWindow& Window, const Vector3& Direction, float ArcWidth);

		const std::map<uint32_t, SpeakerWindow>& GetLayoutWindows() const { return LayoutWindows; }

	private:
		bool BuildSpeakerWindows(int32_t Layout);
		bool BuildChannelOrder(uint32_t OrderCode);
		// Six logical gains of one source channel: elevation blend of the ring, focus, then unit power.
		void FinishSurroundColumn(const Vector3& Position, const PanSettings& Settings, float (&Gains)[6],
		                          uint32_t Column, FloatMatrix& Matrix) const;
		// Every row 0 except the LFE's.
		void RouteToLfe(FloatMatrix& Matrix, uint32_t Columns) const;
		uint32_t Row(uint32_t Logical) const { return static_cast<uint32_t>(GetOutputChannel(Logical)); }

		std::map<uint32_t, SpeakerWindow> LayoutWindows;
		std::map<uint32_t, SpeakerWindow> StereoWindows;
		int32_t Layout = LayoutUnset;
		std::vector<int32_t> ChannelOrder;
		bool bForceStereo = false;
	};
} // namespace aumbra
