"""Everything that is said. A number beside the words is the time after which the game cuts the line off."""

from assetkit.sounds import lines
from assetkit.speech import Voice

# One voice, whose licence lets its recordings go out with the game. The cats are that voice raised, with its formants
# kept, so that they sound younger than the guide and just as clear.
GUIDE = Voice("en_US-ljspeech-medium", pace=2.5, noise_scale=0.667, noise_width=0.8)
CAT = Voice("en_US-ljspeech-medium", pace=2.5, noise_scale=0.667, noise_width=0.8, semitones=3.5)

# Praise and gentle correction, heard in many levels.
lines(GUIDE, {
    "AAA SO NICE .mp3": "Oh! So nice!",
    "AHA .mp3": "Oh yes!",
    "AHA LOVE THAT .mp3": "Oh! I love that!",
    "AHA THAT LOOKS AWESOME .mp3": "Hey! That looks awesome!",
    "AHA VERY GOOD .mp3": "Yes! Very good!",
    "AW LOVING THIS 1 .mp3": "Oh! I love this one!",
    "AW VERY NICE .mp3": "Oh! Very nice!",
    "AW WONDERFUL .mp3": "Oh! Wonderful!",
    "AW WONDERFUL.mp3": "Oh! How wonderful!",
    "AWESOME .mp3": "Awesome!",
    "BEAUTIFUL.mp3": "Beautiful!",
    "COOL CHOICE.mp3": "What a cool choice!",
    "FANTASTIC .mp3": "Fantastic!",
    "GOOD JOB .mp3": "Good job!",
    "GREAT .mp3": "Great!",
    "GREAT GOING .mp3": "You're doing great!",
    "GREAT JOB .mp3": "Great job!",
    "great job .mp3": "What a great job!",
    "HMM FANTASTIC .mp3": "Oh! Fantastic!",
    "HMM THAT WAS QUICK .mp3": "Wow! That was quick!",
    # The puppy's care may say its next line 1.5 s after it.
    "HO THAT'S COOL.mp3": ("That's so cool!", 1.45),
    "intelligent .mp3": "You are so smart!",
    "KEEP IT UP .mp3": "Keep it up, well done!",
    "LOVELY .mp3": "Lovely!",
    "MARVELOUS .mp3": "Marvelous!",
    "PERFECT .mp3": "That's perfect!",
    "SO BEAUTIFUL.mp3": "So beautiful!",
    "so clever .mp3": "So clever!",
    "SUPER COOL .mp3": "Super cool!",
    "SUPERB .mp3": "Superb!",
    "superb .mp3": "That's superb!",
    "THAT'S BEAUTIFUL.mp3": "That's beautiful!",
    "THAT'S COOL .mp3": "That's cool!",
    "THAT'S CORRECT .mp3": "That's correct!",
    "THAT'S NICE .mp3": "That's nice!",
    "THAT'S SUPER COOL .mp3": "That's super cool!",
    "VERY BEAUTIFUL .mp3": "Very beautiful!",
    "VERY GOOD .mp3": "Very good!",
    "VERY IMPRESSIVE .mp3": "Very impressive!",
    "VERY NICE .mp3": "Very nice!",
    "very well done .mp3": "Very well done!",
    "WONDERFUL .mp3": "Wonderful!",
    "WOW GREAT CHOICE .mp3": "Wow! Great choice!",
    "WOW THAT LOOKS AWESOME .mp3": "Wow! That looks awesome!",
    "you are awesome .mp3": "You are awesome!",
    "A AA NOT THAT 1 .mp3": ("Oops! Not that one.", 2.6),
    "HAVE TO TRY AGAIN .mp3": ("Let's try again!", 2.6),
    "UMMM THAT'S A WRONG PIC .mp3": ("Oops! Try a different one.", 2.6),
})

# The title, and the contest.
lines(GUIDE, {
    "larkmeadow.mp3": ("Welcome to Lark Meadow!", 2.97),
    "plz votes for others while we cound your vote.mp3": ("Please vote for the others while we count your votes.", 4),
    "thank you for voting.mp3": ("Thank you for voting!", 2.0),
    "three.mp3": ("Three!", 0.81),
    "two.mp3": ("Two!", 0.73),
    "one.mp3": ("One!", 0.86),
})

# Repairing the pool.
lines(CAT, {
    "HEY IT'S SO MUCH FUN HERE.mp3": ("Hey! It's so much fun here!", 3.0),
    "ENJOYING THE POOL PARTY.mp3": "I love this pool party!",
})
lines(GUIDE, {
    "THE SWIMMING POOL NEEDS REPAIRING .mp3": ("Oh no! We need to fix the pool.", 3.0),
    "LET'S REPAIR THE CHAIR .mp3": ("Let's repair the chair!", 3.0),
    "11.CUT IT PROPERLY.mp3": "Saw along the line.",
    "LET'S FIX THE CHAIR.mp3": ("Let's fix the chair!", 3.0),
    "13.fix the nails.mp3": ("Place the nail.", 1.33),
    "14.use the hammer.mp3": ("Use the hammer.", 1.31),
    "AW WE NEED TO REPAIR THE SPEAKERS.mp3": ("Oh! We need to repair the speaker.", 3.0),
    "4.connect the wires properly.mp3": "Connect the matching wires.",
    "5.LET'S FIX IT.mp3": ("Let's fix it!", 1.3),
    "6.TIGHTEN IT.mp3": ("Tighten it!", 1.04),
    "REPAIR THE SWIMMING POOL.mp3": ("Let's repair the swimming pool!", 3.0),
    "DO IT CAREFULLY .mp3": "Do it carefully.",
    "7.APPLY IT.mp3": ("Spread it on!", 1.15),
    "9.Now Place the tiles.mp3": ("Now place the tiles.", 2.01),
    "THE NEW TILES LOOK AWESOME .mp3": "The new tiles look awesome!",
    "THE SWIMMING POOL IS ALL OK NOW .mp3": "The swimming pool is all fixed now!",
    "WOW IT'S PERFECTLY OK NOW .mp3": "Wow! It's as good as new!",
})

# Cleaning and decorating it.
lines(GUIDE, {
    "TIME TO CLEAN THE SWIMMING POOL.mp3": "Time to clean the swimming pool!",
    "REMOVE ALL THE DIRTY CLOTHES.mp3": "Pick up all the dirty clothes.",
    "THROW ALL THE TRASH IN THE DUST BIN .mp3": "Put all the trash in the bin.",
    "remove all the leaves.mp3": "Take out all the leaves.",
    "TIME TO CUT THE WEEDS .mp3": "Time to cut the weeds!",
    "AWW NEED TO CLEAN THE FENSE OF THE POOL .mp3": "Let's scrub the side of the pool.",
    "CLEAN THE AREA AROUND THE SWIMMING POOL .mp3": "Clean all around the swimming pool.",
    "LOOK EVERYTHING IS CLEAN NOW .mp3": ("All clean!", 1.0),
    "its time to decorate the swimming pool.mp3": "It's time to decorate the swimming pool!",
    "CHANGE THE COLOR OF YOUR CHOICE .mp3": "Pick the color you like!",
    "CHANGE THE UMBRELLA .mp3": "Pick the best umbrella!",
    "GREAT COLORS .mp3": "What lovely colors!",
    "BEAUTIFUL FLOWERS .mp3": "What beautiful flowers!",
    "GREAT FRAGRENCE OF FLOWERS .mp3": "The flowers smell so good!",
    "I LOVE THE RENOVATION AND THE CHANGE .mp3": ("I love the way it looks now!", 3.0),
})

# The hospital.
lines(GUIDE, {
    "TIME TO VISIT THE DOCTOR.mp3": ("Time to visit the doctor!", 2.0),
    "AW ALOVERA .mp3": ("Some aloe vera!", 1.5),
    "NEED TO PUT THE EYE DROPS.mp3": ("We need to put in some eye drops.", 4.5),
    "AWW EYE DROPS .mp3": "Here come the eye drops!",
    "AW TIME FOR INJECTION.mp3": ("Time for a little injection.", 2.5),
    "AW THE EYE MASK .mp3": ("Time for an eye mask!", 2.5),
    "AW X-RAY .mp3": ("X ray time!", 1.5),
    "LEAVE IT FOR SOMETIME .mp3": "Now let it rest for a while.",
    "TIME TO PAINT THE PLASTER .mp3": "Time to paint the plaster!",
})
lines(CAT, {
    "THE SALINE WILL HELP ME .mp3": ("This medicine will help me feel better.", 4.5),
    "A AA I HAVE FRACTURE .mp3": "Oh no! I have a broken bone.",
    "A AA IT WAS TOO PAINFUL.mp3": "Oh! That was a little pinch.",
    "FEELING GOOD (AFTER EYE DROP).mp3": "That feels good!",
    "THE EYE MASK IS VERY GOOD .mp3": "The eye mask feels very good!",
    "AW THAT'S VERY NICE.mp3": "Oh! That's very nice!",
    "IT'S SO NICE .mp3": "It's so nice!",
    "THANKS FOR ALL YOUR HELP .mp3": ("Thanks for all your help!", 3.0),
})

# Dressing up.
lines(GUIDE, {
    "TIME TO DRESS UP.mp3": ("Time to dress up!", 2.5),
})
lines(CAT, {
    "DRESS ME UP FOR A BRUNCH POOL PARTY.mp3": "Please dress me up for the pool party!",
    "HMM THIS GLERES ARE AWESOME .mp3": "These glasses are awesome!",
    "AHA THE FOOT WARE IS SUPERB.mp3": ("Wow! These shoes are great!", 2.4),
    "HMM LOVED IT .mp3": "Oh! I love it!",
    "I LOVED IT .mp3": "I love it!",
})

# The spa.
lines(GUIDE, {
    "TIME TO GET THE SPA TREATMENT.mp3": ("It's time for the spa!", 2.0),
    "LEAVE IT FOR SOMETIME.mp3": "Leave it on for a little while.",
    "TIME TO DO THE PEDICURE .mp3": "Time for a foot bath!",
    "TIME TO PUT ON THE MASK .mp3": "Time to put on the cream!",
})
lines(CAT, {
    "I DONT LIKE PIMPLE ON MY FACE.mp3": ("I have some spots on my face.", 3.0),
    "AW NO MORE PIMPLES .mp3": "Hooray! No more spots!",
    "AA HA EYEMASK.mp3": ("An eye mask, please!", 3.0),
    "AW I LOVE THE EYE MASK .mp3": "Oh! I love the eye mask!",
    "I NEED SOME WAXING.mp3": ("Please make my legs smooth.", 3.0),
    "NO MORE UNWANTED HAIR .mp3": "Now my legs are nice and smooth!",
    "AA HA BLOWER.mp3": ("I'm all wet! Please dry me.", 3.0),
    "FEELING GOOD AFTER GETTING DRY .mp3": "It feels good to be dry!",
    "FEELING GOOD AFTER THE DRYER .mp3": "Now I feel warm and dry!",
    "I LOVE THIS 1.mp3": "I love this one!",
    "I AM LOVING THIS .mp3": "I really love this!",
    "HO I AM FEELING TICKLISH .mp3": "Oh! That tickles!",
    "IT'S SO REFRESHING AFTER THE SHOWER.mp3": "I feel so fresh after my shower!",
    "VERY REFRESHING .mp3": "Very refreshing!",
    "I AM FEELING SO GOOD AFTER THE SPA.mp3": ("I feel so good after the spa!", 2.45),
})

# The puppy.
lines(GUIDE, {
    "TIME TO HELP THE PUPPY .mp3": "Time to help the puppy!",
    "AW THE LITTLE PUPPY IS RTAPPED.mp3": "Oh no! The little puppy is trapped.",
    "AW ALL THE THORNS ARE REMOVED .mp3": ("All the thorns are gone!", 2.61),
    "HEY NO MORE GERMS ON THE PUPPY .mp3": ("No more bugs on the puppy!", 2.55),
    "AW THE PUPPY IS HAVING A FRACTURE .mp3": ("This puppy has a broken bone.", 2.3),
    # The next line, "Pick a nice bandage", begins 1.2 s after this one.
    "NEEDS A PLASTER .mp3": ("Now a bandage!", 1.2),
    "SELECT A NICE PLASTER FOR THE PUPPY .mp3": "Pick a nice bandage for the puppy.",
    "SELECT A BANDADE .mp3": "Pick a little bandage.",
    "THE PUPPY WILL BE ALRIGHT .mp3": ("The puppy will be fine!", 1.8),
    "LOOK THE PUPPY IS PERFECT NOW .mp3": ("Look! The puppy is all better now!", 2.76),
})

# Packing for the trip, and the lost and found.
lines(GUIDE, {
    "TIME TO GO ON THE TRIP NOW.mp3": ("It's time to go on a trip!", 2.9),
    "PACK THE BAG .mp3": "Let's pack the bag!",
    "TIME TO FIND THE HIDDEN OBJECTS.mp3": "Time to find the hidden things!",
})
lines(CAT, {
    "YES I NEED IT .mp3": "Yes! I need this!",
    # The last cat of the trip has 1.2 s to say it before the level ends.
    "BY BY SEE YOU LATER .mp3": ("Bye bye!", 1.2),
    "AHA IT'S HERE .mp3": "Look! It's here!",
    "AWW I FOUND IT .mp3": "Oh! We found it!",
    "AWW I FOUND THAT 1 .mp3": "Yes! That's the one!",
    "LOVELY I GOT IT BACK .mp3": "Lovely! I got it back!",
})

# The smoothie bar.
lines(GUIDE, {
    "WOW THE INGREDIENTS ARE SO FRESH .mp3": "Wow! The fruit is so fresh!",
    "SWITCH ON THE MIXER .mp3": "Switch on the mixer!",
    "AW TIME TO ENJOY THE SMOOTHIE NOW .mp3": "Time to enjoy the smoothie!",
})
lines(CAT, {
    "I WISH TO HAVE A SMOOTHIE.mp3": ("A smoothie, please!", 2.1),
    "I LOVE THIS SMOOTHIE .mp3": "I love this smoothie!",
    "LOVE THIS FLAVORE .mp3": "I love this flavor!",
    "THANKS FOR THE HELP .mp3": "Thanks for the help!",
    "AW YUMMY .mp3": "Oh! Yummy!",
    "IT'S SO TASTY.mp3": "It's so tasty!",
    "VERY DELICIOUS .mp3": "That's delicious!",
})

# The lunch break.
lines(CAT, {
    "WISH TO HAVE SOME REFRESHMENTS.mp3": ("I would like a snack, please!", 2.5),
    "TIME TO DO SOME SWIMMING .mp3": "Time to go swimming!",
    "HAVING GREAT TIME .mp3": "I'm having a great time!",
    "AW I AM ENJOYING THE SWIMMING .mp3": "I love swimming!",
    "AW I LOVED IT .mp3": "That was lovely!",
    "IT'S SO MUCH FUN.mp3": "It's so much fun!",
    "AHA NEED A TOWEL.mp3": "I need my towel, please!",
    "AHA MY TOWEL.mp3": "There is my towel!",
    "AW IT'S SO HOT NEED A CAP.mp3": "It's so hot! I need a cap.",
    "THAT'S A NICE CAP.mp3": "That's a nice cap!",
    "AW SUN'S CREAM .mp3": "Oh! Sun cream!",
    "I LOVE THE FRAGRENCE.mp3": ("It smells so good!", 1.8),
    "I NEED AN UMBRELLA .mp3": "I need some shade, please!",
    "IT'S MUCH BETTER NOW .mp3": "It's much better now!",
    "AW GOOD .mp3": "Oh! That's good!",
    "AWW VERY NICE.mp3": "Oh! Very nice!",
    "LOVELY.mp3": "Lovely!",
    "HMM DELICIOUS .mp3": "Yum! Delicious!",
    "IT'S YUMMY .mp3": "It's yummy!",
    "VERY TASTY .mp3": "Very tasty!",
    "YUMMY .mp3": "Yummy!",
})
