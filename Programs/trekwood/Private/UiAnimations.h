#pragma once

// Animations in widget fixtures: an "Animations" array beside "Root", each entry a tween or a latent lerp that
// drives one property of a named widget.
//
//   "Animations": [
//     {"Tween": {"Widget": "Panel", "Property": "Size", "From": [100, 100], "To": [200, 200], "Duration": 1,
//                "Easing": {"Class": "Back", "Type": "EaseOut"}}},
//     {"Lerp": {"Type": "Float", "Widget": "Panel", "Property": "Angle", "Duration": 1, "Start": 10, "End": 20,
//               "Curve": {"Keys": [[0, 0], [1, 1]]}}}]
//
// A tween names a slot property ("Size", "Position", "Alignment", "Anchors", "Offsets" of a canvas slot) or a
// widget one ("ColorAndOpacity" of an image, "RenderOpacity", "RenderTransform"). With both "From" and "To" it runs
// between them; with one of them it runs from or to where the widget is when the animation starts. Without an
// "Easing" it is linear; easings are "Exponential", "Sinusoidal", "Circular", "Back", "Bounce", "Elastic", "Step" and
// "Curve" with their own properties. Tweens are spawned on the game mode's tweening controller, started at once and
// destroyed when they complete.
//
// A lerp is "Float" ("RenderOpacity", "Angle"), "Vector2D" ("Size", "Position", "Alignment", "Translation",
// "Scale") or "LinearColor" ("ColorAndOpacity"); its curve keys are [time, value] pairs ("Interp": "Linear",
// "Constant" or "Cubic"). Every Update of a lerp writes its value to the property.

#include "UMG/WidgetFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace Trekwood
{
	class FFixtureAnimationRun
	{
	public:
		// Starts every animation of the fixture at time 0 in a world of its own, with a game mode that carries the
		// tweening controller. A fixture without animations has nothing to run.
		explicit FFixtureAnimationRun(const FWidgetFixture& Fixture);
		~FFixtureAnimationRun();

		bool HasAnimations() const;
		// Advances the world by one frame.
		void Step(float DeltaSeconds);
		// Every tweener has been destroyed and no lerp is running.
		bool IsFinished() const;
		double GetTime() const { return Time; }
		// "name.property=value" for every animated property, then the events since the last call, each in brackets.
		std::string DescribeFrame();

	private:
		struct FState;
		std::unique_ptr<FState> State;
		double Time = 0.0;
	};
}
