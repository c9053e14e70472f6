"""A speech recogniser from the model hub, listening to lines as a child might: one at a time, with no context."""

import torch
from transformers import WhisperForConditionalGeneration, WhisperProcessor

from models import recogniser

RATE = 16000  # What it listens at.


class Recogniser:
    def __init__(self, model):
        self.model_name, self.model = model, None

    def __call__(self, sounds):
        """What was heard in each of the sounds, which are float samples at `RATE`."""
        if self.model is None:
            folder = recogniser(self.model_name)
            self.processor = WhisperProcessor.from_pretrained(folder)
            self.model = WhisperForConditionalGeneration.from_pretrained(folder).eval()
        features = self.processor(sounds, sampling_rate=RATE, return_tensors="pt").input_features
        with torch.inference_mode():
            tokens = self.model.generate(features, language="english", task="transcribe", max_new_tokens=60)
        return [text.strip() for text in self.processor.batch_decode(tokens, skip_special_tokens=True)]
