#pragma once

// A base for the content's components that want to hear once that they were created (added to their actor).

#include "GameFramework/Actor.h"

class UActorComponentEx : public UActorComponent
{
public:
	void OnComponentCreated() override
	{
		UActorComponent::OnComponentCreated();
		OnEditChangeProperty();
	}
	void PostInitProperties() override { UActorComponent::PostInitProperties(); }
	void InitializeComponent() override { UActorComponent::InitializeComponent(); }

	// Blueprint event: raised once, when the component is created; nothing raises it when a property changes.
	virtual void OnEditChangeProperty() {}
};
