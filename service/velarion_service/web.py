"""The web application: one blueprint from each module of `features`."""

import importlib
import pkgutil
import re

import flask

from . import features


def with_single_slashes(application):
    """Published addresses double their slashes; Flask would answer each with a redirect."""

    def serve(environ, start_response):
        environ["PATH_INFO"] = re.sub("/+", "/", environ["PATH_INFO"])
        return application(environ, start_response)

    return serve


def create_app(config):
    app = flask.Flask(__package__)
    app.config["VELARION"] = config
    app.wsgi_app = with_single_slashes(app.wsgi_app)
    for module in pkgutil.iter_modules(features.__path__):
        feature = importlib.import_module(f"{features.__name__}.{module.name}")
        app.register_blueprint(feature.blueprint)
    return app
