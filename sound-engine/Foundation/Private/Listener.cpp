#include "Listener.h"

#include <cmath>

namespace aumbra
{
	namespace
	{
		// The vector scaled to unit length; false when it has no usable length.
		bool Normalise(const Vector3& In, Vector3& Out)
		{
			const float Length = SquareRoot(Dot(In, In));
			if (!(Length > 0.0f) || !std::isfinite(Length))
			{
				return false;
			}
			const float Scale = 1.0f / Length;
			Out = {In.X * Scale, In.Y * Scale, In.Z * Scale};
			return std::isfinite(Out.X) && std::isfinite(Out.Y) && std::isfinite(Out.Z);
		}
	} // namespace

	std::shared_ptr<Listener> Listener::Create(uint64_t InstanceId)
	{
		return MakeEngineObject<Listener>(InstanceId);
	}

	void Listener::SetOrientation(float FrontX, float FrontY, float FrontZ, float UpX, float UpY, float UpZ)
	{
		Vector3 NewFront;
		Vector3 NewUp;
		Vector3 NewRight;
		if (!Normalise({FrontX, FrontY, FrontZ}, NewFront) || !Normalise({UpX, UpY, UpZ}, NewUp) ||
		    !Normalise(Cross(NewFront, NewUp), NewRight))
		{
			return;
		}
		// Up is not made perpendicular to front: a tilted up stays tilted, only right is derived.
		Front = NewFront;
		Up = NewUp;
		Right = NewRight;
	}
} // namespace aumbra
