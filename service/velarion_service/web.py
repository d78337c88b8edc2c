"""The web application: one blueprint from each module of `features`."""

import importlib
import pkgutil

import flask

from . import features


def create_app(config):
    app = flask.Flask(__package__)
    app.config["VELARION"] = config
    for module in pkgutil.iter_modules(features.__path__):
        feature = importlib.import_module(f"{features.__name__}.{module.name}")
        app.register_blueprint(feature.blueprint)
    return app
