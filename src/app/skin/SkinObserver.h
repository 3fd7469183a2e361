#pragma once
// One observer hands a value to every receiver registered with it, in the order they were registered; a
// receiver keeps the observers it is registered with so that it can leave them all when it goes.
//
// Threads: the UI thread only; nothing here locks.
#include <map>
#include <vector>

#include "app/skin/SkinChangedParam.h"

template <class KeyT, class ParamT>
class ReceiverImplBase;

template <class KeyT, class ParamT>
class ObserverImplBase {
public:
    virtual ~ObserverImplBase() = default;
    virtual void AddReceiver(ReceiverImplBase<KeyT, ParamT>* receiver) = 0;
    virtual void RemoveReceiver(ReceiverImplBase<KeyT, ParamT>* receiver) = 0;
    virtual bool Broadcast(ParamT param) = 0;
    virtual bool NotifyReceivers(ParamT param) = 0;
};

template <class KeyT, class ParamT>
class ReceiverImplBase {
public:
    virtual ~ReceiverImplBase() = default;
    virtual KeyT AddObserver(ObserverImplBase<KeyT, ParamT>* observer) = 0;
    virtual void DetachObservers() = 0;
    virtual bool Receive(ParamT param) = 0;
    virtual bool Respond(ParamT param, ObserverImplBase<KeyT, ParamT>* observer) = 0;
};

template <class KeyT, class ParamT>
class ObserverImpl : public ObserverImplBase<KeyT, ParamT> {
public:
    using Receiver = ReceiverImplBase<KeyT, ParamT>;

    // The receiver learns of this observer, so it can leave it again.
    void AddReceiver(Receiver* receiver) override {
        if (!receiver) return;
        m_receivers[m_count] = receiver;
        receiver->AddObserver(this);
        ++m_count;
    }

    // Only the first registration goes: one registered twice still hears every broadcast once.
    void RemoveReceiver(Receiver* receiver) override {
        if (!receiver) return;
        for (auto it = m_receivers.begin(); it != m_receivers.end(); ++it) {
            if (it->second != receiver) continue;
            m_receivers.erase(it);
            return;
        }
    }

    // A receiver may leave while it is told; the walk goes on from the key after it.
    bool Broadcast(ParamT param) override {
        for (KeyT key : Keys()) {
            auto it = m_receivers.find(key);
            if (it != m_receivers.end()) it->second->Receive(param);
        }
        return false;
    }

    bool NotifyReceivers(ParamT param) override {
        for (KeyT key : Keys()) {
            auto it = m_receivers.find(key);
            if (it != m_receivers.end()) it->second->Respond(param, this);
        }
        return false;
    }

    KeyT Count() const { return m_count; }
    size_t ReceiverCount() const { return m_receivers.size(); }

private:
    std::vector<KeyT> Keys() const {
        std::vector<KeyT> keys;
        keys.reserve(m_receivers.size());
        for (const auto& entry : m_receivers) keys.push_back(entry.first);
        return keys;
    }

    std::map<KeyT, Receiver*> m_receivers;
    KeyT m_count = 0;
};

template <class KeyT, class ParamT>
class ReceiverImpl : public ReceiverImplBase<KeyT, ParamT> {
public:
    using Observer = ObserverImplBase<KeyT, ParamT>;

    // A receiver that goes leaves every observer, so none calls it afterwards.
    ~ReceiverImpl() override { DetachObservers(); }

    KeyT AddObserver(Observer* observer) override {
        m_observers[m_count] = observer;
        return ++m_count;
    }

    // Leaves every observer it was added to and forgets them.
    void DetachObservers() override {
        for (const auto& entry : m_observers) entry.second->RemoveReceiver(this);
        m_observers.clear();
    }

    bool Receive(ParamT) override { return false; }
    bool Respond(ParamT, Observer*) override { return false; }

private:
    std::map<KeyT, Observer*> m_observers;
    KeyT m_count = 0;
};

using SkinObserver = ObserverImpl<int, SkinChangedParam>;
using SkinReceiver = ReceiverImpl<int, SkinChangedParam>;

// The process's one skin observer, made on first use and kept to the end of the process.
SkinObserver& GetSkinObserver();
