// Events on the map's objects, and on page elements.

class Observable {
  #listeners = new Map();

  addListener(name, handler) {
    if (!this.#listeners.has(name)) this.#listeners.set(name, new Set());
    const entry = { handler, remove: () => this.#listeners.get(name)?.delete(entry) };
    this.#listeners.get(name).add(entry);
    return entry;
  }

  clearListeners(name) {
    this.#listeners.delete(name);
  }

  trigger(name, ...details) {
    for (const { handler } of [...(this.#listeners.get(name) ?? [])]) handler.apply(this, details);
  }
}

const events = {
  addListener: (source, name, handler) => source.addListener(name, handler),
  removeListener: (listener) => listener?.remove(),
  clearListeners: (source, name) => source.clearListeners(name),
  trigger: (source, name, ...details) => source.trigger(name, ...details),

  addListenerOnce(source, name, handler) {
    const listener = source.addListener(name, (...details) => {
      listener.remove();
      handler.apply(source, details);
    });
    return listener;
  },

  addDomListener(element, name, handler) {
    element.addEventListener(name, handler);
    return { remove: () => element.removeEventListener(name, handler) };
  },
};
